// Outlines, which become drawings when they are filled or stroked.
#pragma once

#include <string_view>
#include <vector>

#include "art/kit/Drawing.h"

namespace art {

/// How a line is drawn.
struct Pen {
  float width = 4;
  float dash = 0;      ///< The length of each dash; 0 draws a solid line.
  float gap = 0;       ///< The space between dashes; 0 makes it as long as a dash.
  bool sharp = false;  ///< Flat ends and pointed corners instead of round ones.
};

/// An outline of lines and curves. Shapes.h has the common ones ready made.
class Path {
 public:
  enum class Verb { move, line, curve, close };
  struct Step {
    Verb verb;
    Point first;  ///< The control points of a curve.
    Point second;
    Point end;
  };

  Path();
  /// From path data as in SVG (M, L, H, V, Q, C, Z, and relative in lower case), but with y pointing up.
  explicit Path(std::string_view data);

  Path& moveTo(Point point);
  /// Continues straight to `point`, or starts there if the path is empty.
  Path& lineTo(Point point);
  Path& quadTo(Point control, Point end);
  Path& curveTo(Point first, Point second, Point end);
  /// Continues along a circle, between two angles that are measured clockwise from straight up.
  Path& arcAround(Point centre, float radius, float fromDegrees, float toDegrees);
  Path& close();

  const std::vector<Step>& steps() const { return steps_; }
  Rect box() const { return box_; }
  Point centre() const { return box_.centre(); }

  /// Both outlines as one path. Where two wind in opposite ways, their overlap is a hole.
  [[nodiscard]] Path operator+(const Path& other) const;

  // These do what a drawing's do.
  [[nodiscard]] Path at(Point point) const;
  [[nodiscard]] Path moved(Point offset) const;
  [[nodiscard]] Path scaled(float factor) const;
  [[nodiscard]] Path scaled(float x, float y) const;
  [[nodiscard]] Path rotated(float degrees) const;
  [[nodiscard]] Path mirrored() const;
  [[nodiscard]] Path flipped() const;
  [[nodiscard]] Path around(Point point) const;
  [[nodiscard]] Path transformed(const Transform& transform) const;

  [[nodiscard]] Drawing fill(const Paint& paint) const;
  /// Filled, with a line along the outline.
  [[nodiscard]] Drawing fill(const Paint& paint, Colour line, float lineWidth = 4) const;
  /// A line along the outline, half of it on either side.
  [[nodiscard]] Drawing stroke(const Paint& paint, float width = 4) const;
  [[nodiscard]] Drawing stroke(const Paint& paint, const Pen& pen) const;
  [[nodiscard]] Drawing dashed(const Paint& paint, float width = 3) const;

 private:
  Point here() const;
  void include(Point point);
  void append(const Step& step);

  std::vector<Step> steps_;
  Rect box_;
  Point start_;
};

}  // namespace art
