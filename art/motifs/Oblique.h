#pragma once

#include "art/kit/Shapes.h"

namespace art {

/// How far the back of an oblique cube lies from its front, for each unit of its edge.
inline constexpr Point obliqueDepth{0.36F, 0.3F};

/// A cube seen from a little above and to the right, with its square front face centred on the origin.
inline Drawing obliqueCube(float edge, Colour colour) {
  const float half = edge / 2;
  const Point back = obliqueDepth * edge;
  const auto receding = [back](Point from, Point to) { return polygon({from, to, to + back, from + back}); };
  return receding({-half, half}, {half, half}).fill(colour.lighter(0.5F), palette::ink, 2.5F) +
         receding({half, half}, {half, -half}).fill(colour.darker(0.28F), palette::ink, 2.5F) +
         rectangle({edge, edge}).fill(colour, palette::ink, 2.5F);
}

}  // namespace art
