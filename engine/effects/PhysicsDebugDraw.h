#pragma once

#include <box2d/b2_draw.h>

#include <vector>

#include "engine/device/Graphics.h"

namespace engine {

/// Shows a Box2D world as outlines and see-through shapes. Its flags say what is shown.
class PhysicsDebugDraw final : public b2Draw {
 public:
  explicit PhysicsDebugDraw(float unitsPerMetre) : unitsPerMetre_(unitsPerMetre) {}

  /// Draws, and then forgets, what the world's `DebugDraw` has described since the last call.
  void flush(Graphics& graphics, const Transform& toPixels);

  void DrawPolygon(const b2Vec2* corners, int32 count, const b2Color& colour) override;
  void DrawSolidPolygon(const b2Vec2* corners, int32 count, const b2Color& colour) override;
  void DrawCircle(const b2Vec2& centre, float radius, const b2Color& colour) override;
  void DrawSolidCircle(const b2Vec2& centre, float radius, const b2Vec2& axis,
                       const b2Color& colour) override;
  void DrawSegment(const b2Vec2& from, const b2Vec2& to, const b2Color& colour) override;
  void DrawTransform(const b2Transform& transform) override;
  void DrawPoint(const b2Vec2& point, float size, const b2Color& colour) override;

 private:
  void fill(std::span<const b2Vec2> corners, const b2Color& colour);

  float unitsPerMetre_;
  std::vector<Vertex> triangles_;
};

}  // namespace engine
