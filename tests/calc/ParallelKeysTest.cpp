// The parallel keys of GOST 23360 by shaft diameter: the rows' bounds (the first includes its
// lower diameter, every other starts above it) and the four sizes of a row.
#include <gtest/gtest.h>

#include <initializer_list>

#include "calc/ParallelKeys.h"

namespace tarnelo::calc {
namespace {

TEST(ParallelKeys, RowsByShaftDiameter) {
    struct Row {
        double d, width, height, shaftDepth, hubDepth;
    };
    for (const Row& r : std::initializer_list<Row>{
             {6, 2, 2, 1.2, 1.0},
             {8, 2, 2, 1.2, 1.0},
             {9, 3, 3, 1.8, 1.4},
             {10, 3, 3, 1.8, 1.4},
             {11, 4, 4, 2.5, 1.8},
             {22, 6, 6, 3.5, 2.8},
             {23, 8, 7, 4, 3.3},
             {260, 56, 32, 20, 12.4},
             {261, 63, 32, 20, 12.4},
             {441, 100, 50, 31, 19.5},
             {500, 100, 50, 31, 19.5},
         }) {
        const ParallelKeyRow* key = ParallelKeyFor(r.d);
        ASSERT_NE(key, nullptr) << "d = " << r.d;
        EXPECT_EQ(key->width, r.width) << "d = " << r.d;
        EXPECT_EQ(key->height, r.height) << "d = " << r.d;
        EXPECT_EQ(key->shaftDepth, r.shaftDepth) << "d = " << r.d;
        EXPECT_EQ(key->hubDepth, r.hubDepth) << "d = " << r.d;
    }
    // Beyond the table no key.
    for (double d : {5.9, 500.1}) EXPECT_EQ(ParallelKeyFor(d), nullptr) << "d = " << d;
    // The rows follow one another without a gap.
    for (std::size_t i = 1; i < kParallelKeys.size(); ++i)
        EXPECT_EQ(kParallelKeys[i].lowerDiameter, kParallelKeys[i - 1].upperDiameter) << i;
}

}  // namespace
}  // namespace tarnelo::calc
