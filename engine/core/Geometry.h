// Points, sizes and rectangles. The origin is at the bottom left and y points up.
#pragma once

#include <cmath>

namespace engine {

inline constexpr double pi = 3.14159265358979323846;

/// Pictures and text are kept at twice their design size, to stay sharp on dense screens.
inline constexpr int pixelsPerUnit = 2;

constexpr double radians(double angle) { return angle * pi / 180; }
constexpr double degrees(double angle) { return angle * 180 / pi; }

struct Point {
  float x = 0;
  float y = 0;

  friend constexpr bool operator==(Point, Point) = default;
  friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Point operator*(Point p, float factor) { return {p.x * factor, p.y * factor}; }
  friend constexpr Point operator/(Point p, float divisor) { return {p.x / divisor, p.y / divisor}; }
};

inline float distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

/// Whether the points are at most `variance` apart on each axis.
inline bool fuzzyEqual(Point a, Point b, float variance) {
  return std::abs(a.x - b.x) <= variance && std::abs(a.y - b.y) <= variance;
}

struct Size {
  float width = 0;
  float height = 0;

  friend constexpr bool operator==(Size, Size) = default;

  /// The middle of something this size, measured from its corner.
  constexpr Point centre() const { return {width / 2, height / 2}; }
};

/// A rectangle by its lowest corner and its size. Its edges belong to it.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  friend constexpr bool operator==(Rect, Rect) = default;

  static constexpr Rect around(Point centre, Size size) {
    return {centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height};
  }

  constexpr float maxX() const { return x + width; }
  constexpr float maxY() const { return y + height; }
  constexpr Size size() const { return {width, height}; }
  constexpr Point centre() const { return {x + width / 2, y + height / 2}; }

  constexpr bool contains(Point p) const { return p.x >= x && p.x <= maxX() && p.y >= y && p.y <= maxY(); }
  constexpr bool intersects(Rect other) const {
    return x <= other.maxX() && other.x <= maxX() && y <= other.maxY() && other.y <= maxY();
  }
};

}  // namespace engine
