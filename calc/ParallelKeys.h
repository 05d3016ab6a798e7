// Prismatic (parallel) keys by shaft diameter, GOST 23360-78: the worm shaft's end takes its key
// from here (b, h, t1), the wheel's bore its keyway (b, t2).
#pragma once

#include <array>

namespace tarnelo::calc {

struct ParallelKeyRow {
    double lowerDiameter;  // the first row includes it, every other row starts above it
    double upperDiameter;  // included
    double width;          // b
    double height;         // h
    double shaftDepth;     // t1, the groove in the shaft
    double hubDepth;       // t2, the groove in the hub, as the standard gives it (one decimal)
};

inline constexpr std::array<ParallelKeyRow, 26> kParallelKeys{{
    {6, 8, 2, 2, 1.2, 1.0},          {8, 10, 3, 3, 1.8, 1.4},
    {10, 12, 4, 4, 2.5, 1.8},        {12, 17, 5, 5, 3, 2.3},
    {17, 22, 6, 6, 3.5, 2.8},        {22, 30, 8, 7, 4, 3.3},
    {30, 38, 10, 8, 5, 3.3},         {38, 44, 12, 8, 5, 3.3},
    {44, 50, 14, 9, 5.5, 3.8},       {50, 58, 16, 10, 6, 4.3},
    {58, 65, 18, 11, 7, 4.4},        {65, 75, 20, 12, 7.5, 4.9},
    {75, 85, 22, 14, 9, 5.4},        {85, 95, 25, 14, 9, 5.4},
    {95, 110, 28, 16, 10, 6.4},      {110, 130, 32, 18, 11, 7.4},
    {130, 150, 36, 20, 12, 8.4},     {150, 170, 40, 22, 13, 9.4},
    {170, 200, 45, 25, 15, 10.4},    {200, 230, 50, 28, 17, 11.4},
    {230, 260, 56, 32, 20, 12.4},    {260, 290, 63, 32, 20, 12.4},
    {290, 330, 70, 36, 22, 14.4},    {330, 380, 80, 40, 25, 15.4},
    {380, 440, 90, 45, 28, 17.4},    {440, 500, 100, 50, 31, 19.5},
}};

// The key of a shaft of diameter d; none (nullptr) below 6 mm or above 500 mm.
constexpr const ParallelKeyRow* ParallelKeyFor(double d) {
    for (std::size_t i = 0; i < kParallelKeys.size(); ++i) {
        const ParallelKeyRow& row = kParallelKeys[i];
        const bool aboveLower = i == 0 ? d >= row.lowerDiameter : d > row.lowerDiameter;
        if (aboveLower && d <= row.upperDiameter) return &row;
    }
    return nullptr;
}

}  // namespace tarnelo::calc
