#include "engine/core/Transform.h"

namespace engine {

Rect Transform::bounds(Rect rect) const {
  const ScreenPoint centre = map({rect.x + rect.width / 2.0, rect.y + rect.height / 2.0});
  // A quarter turn (a = 0, b = 1, c = -1, d = 0) makes a 4 by 2 rectangle 2 wide and 4 high.
  const double width = std::abs(a * rect.width) + std::abs(c * rect.height);
  const double height = std::abs(b * rect.width) + std::abs(d * rect.height);
  const Point corner = ScreenPoint{centre.x - width / 2, centre.y - height / 2}.rounded();
  return {corner.x, corner.y, static_cast<float>(width), static_cast<float>(height)};
}

std::optional<Transform> Transform::inverse() const {
  const double determinant = a * d - b * c;
  if (std::abs(determinant) < 1e-12) return std::nullopt;
  Transform back{d / determinant, -b / determinant, -c / determinant, a / determinant};
  // The shift of `back` is still zero here, so this applies only its linear part to the negated
  // shift.
  const ScreenPoint origin = back.map({-tx, -ty});
  back.tx = origin.x;
  back.ty = origin.y;
  return back;
}

}  // namespace engine
