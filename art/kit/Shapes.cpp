/*
 * Builds the ready-made outlines from a few routines: arcs for round shapes, polygons with
 * optional rounded corners, and splines through given points. Closed shapes are mostly traced
 * clockwise from the top, which the jigsaw sides rely on to tell outside from inside. Where a
 * shape's box would not be centred on its natural middle, `around` corrects that, so that later
 * turning and placing use the right point.
 */
#include "art/kit/Shapes.h"

#include <algorithm>

namespace art {
namespace {

/// `count` points evenly round the origin, which take the radii in turn.
std::vector<Point> spokes(int count, const std::vector<float>& radii) {
  std::vector<Point> points;
  for (int i = 0; i < count; ++i) {
    // The first point is straight up and the rest follow clockwise. Two radii alternate, which
    // gives a star its tips and notches.
    points.push_back(polar(radii[i % radii.size()], 360 * static_cast<float>(i) / static_cast<float>(count)));
  }
  return points;
}

/// The point `length` from `corner` towards `neighbour`, but no more than half way.
Point towards(Point corner, Point neighbour, float length) {
  // The limit lets the cuts from both ends of a short side meet but not cross: on a side of 30, a
  // length of 20 becomes 15.
  return corner + (neighbour - corner) * std::min(0.5F, length / distance(corner, neighbour));
}

/// A spline through all but the first and the last point, which only steer its ends.
Path spline(const std::vector<Point>& points) {
  Path path;
  path.moveTo(points[1]);
  for (std::size_t i = 1; i + 2 < points.size(); ++i) {
    // Each handle is a sixth of the way between the neighbours on either side. Two curves that
    // meet at a point use the same neighbours there, so the line passes through without a kink.
    path.curveTo(points[i] + (points[i + 1] - points[i - 1]) / 6,
                 points[i + 1] - (points[i + 2] - points[i]) / 6, points[i + 1]);
  }
  return path;
}

/// One side of a piece that is traced clockwise, with a knob `reach` high.
void addJigsawSide(Path& path, Point from, Point to, float reach) {
  if (reach != 0) {
    const Point along = (to - from) / distance(from, to);
    // In the knob's own units x runs along the side and y points to its left, which is outwards on
    // a clockwise outline. Only y takes the sign of `reach`, so a negative one makes a hollow that
    // matches the knob of an equal-sized neighbour. The middle curve peaks at 0.58 / 4 + 1.14 * 3
    // / 4 = 1, exactly `reach` from the side.
    const Transform knob{along * std::abs(reach), Point{-along.y, along.x} * reach, (from + to) / 2};
    path.lineTo(knob({-0.5F, 0}))
        .curveTo(knob({-0.1F, 0}), knob({-0.5F, 0.35F}), knob({-0.5F, 0.58F}))
        .curveTo(knob({-0.5F, 1.14F}), knob({0.5F, 1.14F}), knob({0.5F, 0.58F}))
        .curveTo(knob({0.5F, 0.35F}), knob({0.1F, 0}), knob({0.5F, 0}));
  }
  path.lineTo(to);
}

}  // namespace

Path rectangle(Size size, float cornerRadius) { return rectangleOver(Rect::around({}, size), cornerRadius); }

Path rectangleOver(Rect rect, float cornerRadius) {
  if (cornerRadius <= 0) {
    return polygon(
        {{rect.x, rect.maxY()}, {rect.maxX(), rect.maxY()}, {rect.maxX(), rect.y}, {rect.x, rect.y}});
  }
  // At most half the shorter side, or the corner centres would pass each other. A 220 x 60
  // rectangle with 50 asked for gets 30, and its ends become half circles.
  const float radius = std::min({cornerRadius, rect.width / 2, rect.height / 2});
  const Rect inner = grown(rect, -radius);
  return Path()
      .arcAround({inner.maxX(), inner.maxY()}, radius, 0, 90)
      .arcAround({inner.maxX(), inner.y}, radius, 90, 180)
      .arcAround({inner.x, inner.y}, radius, 180, 270)
      .arcAround({inner.x, inner.maxY()}, radius, 270, 360)
      .close();
}

Path circle(float radius) { return Path().arcAround({}, radius, 0, 360).close(); }

Path ellipse(Size size) { return circle(1).scaled(size.width / 2, size.height / 2); }

Path regularPolygon(int sides, float radius, float cornerRadius) {
  // A triangle of radius 100 spans -50 to 100 in height, so the middle of its box is 25 above the
  // centre of its corners. `around` makes the origin the centre again.
  return polygon(spokes(sides, {radius}), cornerRadius).around({});
}

Path star(float radius, int tips, float waist) {
  return polygon(spokes(2 * tips, {radius, radius * waist}), radius / 10).around({});
}

Path heart(float width) {
  return Path("M0 26 C10 54 50 50 50 16 C50 -10 20 -30 0 -45 C-20 -30 -50 -10 -50 16 C-50 50 -10 54 0 26 Z")
      .scaled(width / 100)
      .at({});
}

Path arc(float radius, float fromDegrees, float toDegrees) {
  return Path().arcAround({}, radius, fromDegrees, toDegrees);
}

Path sector(float radius, float fromDegrees, float toDegrees) {
  return Path().moveTo({}).arcAround({}, radius, fromDegrees, toDegrees).close();
}

Path line(Point from, Point to) { return Path().moveTo(from).lineTo(to); }

Path polyline(const std::vector<Point>& points) {
  Path path;
  for (const Point point : points) path.lineTo(point);
  return path;
}

Path polygon(const std::vector<Point>& corners, float cornerRadius) {
  if (cornerRadius <= 0) return polyline(corners).close();
  Path path;
  const std::size_t count = corners.size();
  for (std::size_t i = 0; i < count; ++i) {
    // Each corner is cut off on both sides and bridged by a curve that it steers. `cornerRadius`
    // is thus the distance from the corner to the cut. The next `lineTo` draws the straight part
    // of the side, and `close` the last one.
    path.lineTo(towards(corners[i], corners[(i + count - 1) % count], cornerRadius))
        .quadTo(corners[i], towards(corners[i], corners[(i + 1) % count], cornerRadius));
  }
  return path.close();
}

Path curveThrough(const std::vector<Point>& points) {
  // The end points are doubled because `spline` does not draw to its outermost points. The list
  // must not be empty.
  std::vector<Point> steered{points.front()};
  steered.insert(steered.end(), points.begin(), points.end());
  steered.push_back(points.back());
  return spline(steered);
}

Path blob(const std::vector<Point>& points) {
  std::vector<Point> steered = points;
  // With the first three points repeated, the spline runs from the second point all the way round
  // to it again, with the same neighbours at both ends, so the seam is smooth. Fewer than three
  // points make `at` throw.
  for (std::size_t i = 0; i < 3; ++i) steered.push_back(points.at(i));
  return spline(steered).close();
}

Path jigsawPiece(Rect cell, Knobs knobs) {
  const float reach = std::min(cell.width, cell.height) * 0.22F;
  const Point corners[] = {
      {cell.x, cell.maxY()}, {cell.maxX(), cell.maxY()}, {cell.maxX(), cell.y}, {cell.x, cell.y}};
  // In the order of the corners: side i runs clockwise from corner i, so the top comes first.
  const int bulges[] = {knobs.top, knobs.right, knobs.bottom, knobs.left};
  Path path;
  path.moveTo(corners[0]);
  for (int i = 0; i < 4; ++i) {
    addJigsawSide(path, corners[i], corners[(i + 1) % 4], reach * static_cast<float>(bulges[i]));
  }
  // A knob makes the box lopsided. For a 150 cell with one on the right, `reach` is 33 and the box
  // is widened to 216, so that the piece is still placed by the middle of its cell.
  return path.close().around(cell.centre());
}

}  // namespace art
