// Ready-made outlines. Those made from a size are centred on the origin; those made from points lie on them.
#pragma once

#include <vector>

#include "art/kit/Path.h"

namespace art {

Path rectangle(Size size, float cornerRadius = 0);
Path rectangleOver(Rect rect, float cornerRadius = 0);
Path circle(float radius);
Path ellipse(Size size);
/// With a corner at the top.
Path regularPolygon(int sides, float radius, float cornerRadius = 0);
/// With a tip at the top. `waist` is how far out the inner corners are, as a share of the radius.
Path star(float radius, int tips = 5, float waist = 0.5F);
Path heart(float width);
/// Part of a circle about the origin; angles run clockwise from straight up. Place it with `moved`.
Path arc(float radius, float fromDegrees, float toDegrees);
/// A slice of pie with its tip on the origin. Place it with `moved`.
Path sector(float radius, float fromDegrees, float toDegrees);

Path line(Point from, Point to);
Path polyline(const std::vector<Point>& points);
Path polygon(const std::vector<Point>& corners, float cornerRadius = 0);
/// A smooth line through the points.
Path curveThrough(const std::vector<Point>& points);
/// A smooth closed outline through the points.
Path blob(const std::vector<Point>& points);

/// Which way each side of a jigsaw piece bulges: 1 is a knob, -1 a socket and 0 a straight side.
struct Knobs {
  int top = 0;
  int right = 0;
  int bottom = 0;
  int left = 0;
};

/// A jigsaw piece over `cell`. Its centre stays the cell's, whichever knobs it has.
Path jigsawPiece(Rect cell, Knobs knobs);

}  // namespace art
