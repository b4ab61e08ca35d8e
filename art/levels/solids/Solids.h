// Things built of upright prisms, and true views of them from the side, from above and from below.
#pragma once

#include <vector>

#include "art/kit/Drawing.h"

namespace art::solids {

/// A convex outline on the floor, clockwise as seen from above.
using Footprint = std::vector<Point>;

/// A regular polygon with a side towards the eye.
Footprint regular(int sides, float radius, Point centre = {});
Footprint round(float radius, Point centre = {});

struct Prism {
  Footprint footprint;
  float bottom = 0;
  float top = 0;
  Colour colour;
};

/// Its parts from the lowest up. Those at one height must not hide each other.
using Model = std::vector<Prism>;

/// The model turned clockwise by `turn` degrees, and seen from `elevation` degrees above the floor.
Drawing sideView(const Model& model, float turn, float elevation);
Drawing topView(const Model& model);
Drawing bottomView(const Model& model);

}  // namespace art::solids
