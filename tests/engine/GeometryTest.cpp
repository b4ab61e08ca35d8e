/*
 * Checks that edges count as inside, so touching rectangles intersect: a box at x = 10, 30 wide,
 * includes x = 40.
 */
#include "engine/core/Geometry.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Geometry, EdgesBelongToARectangle) {
  const Rect box{10, 20, 30, 40};
  EXPECT_TRUE(box.contains({10, 20}));
  EXPECT_TRUE(box.contains({40, 60}));
  EXPECT_FALSE(box.contains({40.01F, 60}));
  EXPECT_TRUE(box.intersects({40, 60, 5, 5}));
  EXPECT_FALSE(box.intersects({40.01F, 20, 5, 5}));
}

}  // namespace
}  // namespace engine
