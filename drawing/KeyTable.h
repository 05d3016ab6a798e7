// Prismatic keys by shaft diameter (GOST 23360-78): key width b and hub groove depth t2.
#pragma once

#include <array>

namespace tarnelo::drawing {

struct KeyRow {
    double lowerDiameter;  // the first row includes it, every other row starts above it
    double upperDiameter;  // included
    double width;          // b
    double hubDepth;       // t2, as the standard gives it (one decimal)
};

inline constexpr std::array<KeyRow, 26> kKeyTable{{
    {6, 8, 2, 1.0},       {8, 10, 3, 1.4},       {10, 12, 4, 1.8},     {12, 17, 5, 2.3},
    {17, 22, 6, 2.8},     {22, 30, 8, 3.3},      {30, 38, 10, 3.3},    {38, 44, 12, 3.3},
    {44, 50, 14, 3.8},    {50, 58, 16, 4.3},     {58, 65, 18, 4.4},    {65, 75, 20, 4.9},
    {75, 85, 22, 5.4},    {85, 95, 25, 5.4},     {95, 110, 28, 6.4},   {110, 130, 32, 7.4},
    {130, 150, 36, 8.4},  {150, 170, 40, 9.4},   {170, 200, 45, 10.4}, {200, 230, 50, 11.4},
    {230, 260, 56, 12.4}, {260, 290, 63, 12.4},  {290, 330, 70, 14.4}, {330, 380, 80, 15.4},
    {380, 440, 90, 17.4}, {440, 500, 100, 19.5},
}};

struct KeySize {
    double width = 0;
    double hubDepth = 0;
};

// The key of a shaft of diameter d; a diameter below 6 or above 500 has none (width and depth 0).
constexpr KeySize KeyTable(double d) {
    for (std::size_t i = 0; i < kKeyTable.size(); ++i) {
        const KeyRow& row = kKeyTable[i];
        const bool aboveLower = i == 0 ? d >= row.lowerDiameter : d > row.lowerDiameter;
        if (aboveLower && d <= row.upperDiameter) return {row.width, row.hubDepth};
    }
    return {};
}

}  // namespace tarnelo::drawing
