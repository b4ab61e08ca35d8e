/*
 * Supplies the rectangle sums and affine maps with which paths are measured, placed and turned.
 * Scaling and turning first build a map about the origin, then shift it so that the pivot stays
 * put. Angles run clockwise from straight up throughout.
 */
#include "art/kit/Plane.h"

#include <algorithm>

namespace art {
namespace {

Transform keeping(Point pivot, Transform linear) {
  // `linear` must still have a zero origin here. Doubling about (10, 0) sends that point to (20,
  // 0), so the origin becomes (-10, 0) and the pivot maps to itself.
  linear.origin = pivot - linear(pivot);
  return linear;
}

}  // namespace

Point polar(float radius, float degrees) {
  const double angle = engine::radians(degrees);
  return {static_cast<float>(radius * std::sin(angle)), static_cast<float>(radius * std::cos(angle))};
}

Rect grown(Rect rect, float margin) {
  return {rect.x - margin, rect.y - margin, rect.width + 2 * margin, rect.height + 2 * margin};
}

Rect united(Rect a, Rect b) {
  const float x = std::min(a.x, b.x);
  const float y = std::min(a.y, b.y);
  return {x, y, std::max(a.maxX(), b.maxX()) - x, std::max(a.maxY(), b.maxY()) - y};
}

Rect balanced(Rect rect, Point centre) {
  // The farther side decides: a span from 0 to 100 about 70 becomes 140 wide, from 0 to 140.
  return Rect::around(centre, {2 * std::max(centre.x - rect.x, rect.maxX() - centre.x),
                               2 * std::max(centre.y - rect.y, rect.maxY() - centre.y)});
}

Transform Transform::moving(Point offset) { return {.origin = offset}; }

Transform Transform::scaling(float x, float y, Point pivot) { return keeping(pivot, {{x, 0}, {0, y}}); }

Transform Transform::turning(float degrees, Point pivot) {
  // The x axis points to 90 degrees on the clock and the y axis to 0, so each is turned on from
  // there.
  return keeping(pivot, {polar(1, degrees + 90), polar(1, degrees)});
}

Point Transform::operator()(Point point) const { return origin + xAxis * point.x + yAxis * point.y; }

Rect Transform::boundsOf(Rect rect) const {
  return Rect::around((*this)(rect.centre()),
                      {std::abs(xAxis.x) * rect.width + std::abs(yAxis.x) * rect.height,
                       std::abs(xAxis.y) * rect.width + std::abs(yAxis.y) * rect.height});
}

}  // namespace art
