/*
 * Lets a physics world draw its shapes through the debug renderer and reads the pixels back.
 * Shapes are gathered during DebugDraw and reach the frame in flush, between beginFrame and
 * readPixels.
 */
#include "engine/effects/PhysicsDebugDraw.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(PhysicsDebugDraw, ShowsEachKindOfShapeWhereItsBodyIsNow) {
  b2World world({0, 0});
  PhysicsDebugDraw renderer(10);
  renderer.SetFlags(b2Draw::e_shapeBit);
  world.SetDebugDraw(&renderer);

  const b2BodyDef definition;
  b2Body& body = *world.CreateBody(&definition);
  b2PolygonShape box;
  box.SetAsBox(1, 1, {2, 2}, 0);
  b2CircleShape ball;
  ball.m_p = {6, 2};
  ball.m_radius = 1;
  b2EdgeShape edge;
  edge.SetTwoSided({1, 4}, {7, 4});
  for (const b2Shape* shape : std::initializer_list<b2Shape*>{&box, &ball, &edge})
    body.CreateFixture(shape, 0);

  constexpr int side = 100;
  Graphics graphics(nullptr, 1);
  graphics.setFrameSize({side, side});
  std::vector<std::uint8_t> rgba(std::size_t{4} * side * side);
  // The second pass moves the body up by 5 units, or 50 pixels, so a shape left from the first
  // would show at its old place.
  for (const float rise : {0.F, 5.F}) {
    body.SetTransform({0, rise}, 0);
    ASSERT_TRUE(graphics.beginFrame());
    world.DebugDraw();
    renderer.flush(graphics, {});
    ASSERT_TRUE(graphics.readPixels(rgba));
  }

  // Rows count from the bottom, and the second of the four bytes is green.
  const auto painted = [&](int x, int y) { return rgba[(y * side + x) * 4 + 1] > 0; };
  EXPECT_TRUE(painted(28, 78)) << "the box";
  EXPECT_TRUE(painted(55, 75)) << "the ball";
  // About 12.7 pixels from the centre at (60, 70), so outside the radius of 10 but within the
  // square around it.
  EXPECT_FALSE(painted(51, 79)) << "beside the ball";
  EXPECT_TRUE(painted(40, 90)) << "the edge";
  EXPECT_FALSE(painted(28, 28)) << "where the box was";
}

}  // namespace
}  // namespace engine
