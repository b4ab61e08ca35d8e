#pragma once

#include <optional>

#include "engine/core/Geometry.h"

namespace engine {

/// A point on its way between coordinate spaces. It is kept in double precision so that a touch on a whole
/// number arrives on that number, however the screen is stretched.
struct ScreenPoint {
  double x = 0;
  double y = 0;

  constexpr Point rounded() const { return {static_cast<float>(x), static_cast<float>(y)}; }
};

/// An affine map: (x, y) goes to (a x + c y + tx, b x + d y + ty).
struct Transform {
  double a = 1;
  double b = 0;
  double c = 0;
  double d = 1;
  double tx = 0;
  double ty = 0;

  constexpr ScreenPoint map(ScreenPoint p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  constexpr Point apply(Point p) const { return map({p.x, p.y}).rounded(); }

  /// The smallest upright rectangle that holds the image of `rect`.
  Rect bounds(Rect rect) const;

  /// The way back, unless the map flattens the plane.
  std::optional<Transform> inverse() const;

  /// The map that applies `inner` first and `outer` after it.
  friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
    const ScreenPoint origin = outer.map({inner.tx, inner.ty});
    return {outer.a * inner.a + outer.c * inner.b,
            outer.b * inner.a + outer.d * inner.b,
            outer.a * inner.c + outer.c * inner.d,
            outer.b * inner.c + outer.d * inner.d,
            origin.x,
            origin.y};
  }
};

/// Stretches an area whose y points up over pixels whose y points down.
constexpr Transform stretchOntoPixels(Size area, Size pixels) {
  return {
      .a = double{pixels.width} / area.width, .d = -double{pixels.height} / area.height, .ty = pixels.height};
}

}  // namespace engine
