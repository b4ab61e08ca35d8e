/*
 * Projects prisms onto the picture and paints them one over another. There is no sorting by depth:
 * a view follows the order of the model, and later parts cover earlier ones. The side view works
 * out walls and a lid for each prism, while the views from above and below need just the
 * footprints.
 */
#include "art/levels/solids/Solids.h"

#include "art/kit/Shapes.h"

namespace art::solids {
namespace {

// Enough sides to pass for a circle. `drawn` also recognises a round solid by this number of
// corners and leaves out its upright edges.
constexpr int roundSides = 72;

Drawing endFace(const Footprint& corners, Colour colour) {
  return polygon(corners).fill(colour.lighter(0.15F), colour.darker(0.45F), 3);
}

// Projects the top of the prism, hangs the visible walls from it and paints the lid last, over
// their upper ends. `elevation` must be above 0, because its sine is a divisor below.
Drawing drawn(const Prism& prism, float turn, float elevation) {
  // Depth is foreshortened by the sine of the elevation, and height by its cosine.
  const Point tilt = polar(1, elevation);
  Footprint lid;
  for (const Point corner : prism.footprint) {
    const Point turned = Transform::turning(turn, {})(corner);
    lid.push_back({turned.x, turned.y * tilt.x + prism.top * tilt.y});
  }
  // Leads from the lid down to the base, so its y is negative: 40 high at 40 degrees gives about
  // -31.
  const Point drop{0, (prism.bottom - prism.top) * tilt.y};

  Drawing walls;
  Path edges;
  for (std::size_t i = 0; i < lid.size(); ++i) {
    const Point from = lid[i];
    const Point to = lid[(i + 1) % lid.size()];
    // Going clockwise, the walls that face the eye run to the left.
    if (to.x >= from.x) continue;
    // Dividing by `tilt.x` undoes the foreshortening, which leaves the sideways part of the wall's
    // true direction. It is 0 for a wall that faces the eye, and nears 1 to the right and -1 to
    // the left, so walls darken from 0 through 0.16 to 0.32.
    const float facingRight = (from.y - to.y) / tilt.x / std::hypot(from.x - to.x, (from.y - to.y) / tilt.x);
    const Colour shade = prism.colour.darker(0.16F + 0.16F * facingRight);
    const Path wall = polygon({from, to, to + drop, from + drop});
    // The stroke in the wall's own shade closes the seams between neighbours.
    walls += wall.fill(shade, shade, 1);
    if (lid.size() != roundSides) edges = edges + wall;
  }
  const Colour outline = prism.colour.darker(0.45F);
  Drawing solid = walls.outlined(outline, 1.5F);
  if (!edges.steps().empty()) solid += edges.stroke(outline, 3);
  return solid + endFace(lid, prism.colour);
}

}  // namespace

Footprint regular(int sides, float radius, Point centre) {
  const float step = 360.0F / static_cast<float>(sides);
  Footprint corners;
  // `radius` reaches to the corners. The half step puts the middle of a side at 180 degrees,
  // towards the eye: a square has its corners at 225, 315, 45 and 135.
  for (int i = 0; i < sides; ++i)
    corners.push_back(centre + polar(radius, 180 + step * (static_cast<float>(i) + 0.5F)));
  return corners;
}

Footprint round(float radius, Point centre) { return regular(roundSides, radius, centre); }

Drawing sideView(const Model& model, float turn, float elevation) {
  Drawing view;
  for (const Prism& prism : model) view += drawn(prism, turn, elevation);
  return view;
}

Drawing topView(const Model& model) {
  Drawing view;
  for (const Prism& prism : model) view += endFace(prism.footprint, prism.colour);
  return view;
}

// Reversed, the lowest parts are painted last and cover the rest. Mirrored, because left and right
// change places for an eye underneath.
Drawing bottomView(const Model& model) { return topView({model.rbegin(), model.rend()}).mirrored(); }

}  // namespace art::solids
