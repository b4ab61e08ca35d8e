/*
 * Turns Box2D's drawing calls into one list of coloured triangles, which flush draws in a single
 * call without a texture. Outlines are built from segments, segments are thin quads, and circles
 * are polygons, so every shape ends up in fill. Callers work in metres; fill alone converts
 * positions to units.
 */
#include "engine/effects/PhysicsDebugDraw.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

constexpr float lineWidth = 2;
constexpr float axisMetres = 0.4F;
constexpr int circleCorners = 24;

Colour toColour(const b2Color& colour) {
  // Clamping comes first, since a share above 1 would not fit in a byte. A share of 0.5 gives 127.
  const auto byte = [](float share) { return static_cast<std::uint8_t>(std::clamp(share, 0.F, 1.F) * 255); };
  return {byte(colour.r), byte(colour.g), byte(colour.b), byte(colour.a)};
}

std::array<b2Vec2, circleCorners> circleOutline(b2Vec2 centre, float radius) {
  std::array<b2Vec2, circleCorners> corners;
  for (int i = 0; i < circleCorners; ++i) {
    // With 24 corners, each stands 15 degrees on from the one before.
    corners[i] = centre + radius * b2Rot(2 * b2_pi * static_cast<float>(i) / circleCorners).GetXAxis();
  }
  return corners;
}

}  // namespace

void PhysicsDebugDraw::flush(Graphics& graphics, const Transform& toPixels) {
  if (!triangles_.empty()) graphics.draw(toPixels, {.vertices = triangles_});
  triangles_.clear();
}

void PhysicsDebugDraw::DrawPolygon(const b2Vec2* corners, int32 count, const b2Color& colour) {
  // The remainder joins the last corner to the first and so closes the outline.
  for (int i = 0; i < count; ++i) DrawSegment(corners[i], corners[(i + 1) % count], colour);
}

void PhysicsDebugDraw::DrawSolidPolygon(const b2Vec2* corners, int32 count, const b2Color& colour) {
  // Filled at half the alpha and before the outline, so that the edge lies on top.
  fill({corners, corners + count}, {colour.r, colour.g, colour.b, colour.a / 2});
  DrawPolygon(corners, count, colour);
}

void PhysicsDebugDraw::DrawCircle(const b2Vec2& centre, float radius, const b2Color& colour) {
  // The temporary array lives until the call has returned, so the pointer stays valid.
  DrawPolygon(circleOutline(centre, radius).data(), circleCorners, colour);
}

void PhysicsDebugDraw::DrawSolidCircle(const b2Vec2& centre, float radius, const b2Vec2& axis,
                                       const b2Color& colour) {
  DrawSolidPolygon(circleOutline(centre, radius).data(), circleCorners, colour);
  DrawSegment(centre, centre + radius * axis, colour);
}

void PhysicsDebugDraw::DrawSegment(const b2Vec2& from, const b2Vec2& to, const b2Color& colour) {
  // The offset stands at right angles to the segment. For a segment of no length it stays zero,
  // and the quad covers nothing.
  b2Vec2 aside = (to - from).Skew();
  aside.Normalize();
  // Lines keep their width in units at any scale: at 32 units to the metre the offset is 1/32
  // metre, which fill turns back into 1 unit on each side.
  aside *= lineWidth / 2 / unitsPerMetre_;
  fill(std::array{from - aside, to - aside, to + aside, from + aside}, colour);
}

void PhysicsDebugDraw::DrawTransform(const b2Transform& transform) {
  DrawSegment(transform.p, transform.p + axisMetres * transform.q.GetXAxis(), {1, 0, 0});
  DrawSegment(transform.p, transform.p + axisMetres * transform.q.GetYAxis(), {0, 1, 0});
}

void PhysicsDebugDraw::DrawPoint(const b2Vec2& point, float size, const b2Color& colour) {
  fill(circleOutline(point, size / 2 / unitsPerMetre_), colour);
}

void PhysicsDebugDraw::fill(std::span<const b2Vec2> corners, const b2Color& colour) {
  const Colour paint = toColour(colour);
  // A fan from the first corner, right for convex outlines only. Four corners give the triangles
  // 0, 1, 2 and 0, 2, 3; fewer than three give none.
  for (std::size_t i = 2; i < corners.size(); ++i) {
    for (const b2Vec2 corner : {corners[0], corners[i - 1], corners[i]}) {
      triangles_.push_back({.position = Point{corner.x, corner.y} * unitsPerMetre_, .colour = paint});
    }
  }
}

}  // namespace engine
