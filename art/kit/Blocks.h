// Isometric blocks. Seen from above, x runs down to the right, y down to the left, and z up.
#pragma once

#include <vector>

#include "art/kit/Drawing.h"

namespace art {

/// A unit cube that fills x to x + 1, and likewise y and z. Larger coordinates are nearer to the eye.
struct Block {
  int x = 0;
  int y = 0;
  int z = 0;
  Colour colour = palette::orange;
};

/// Where a point in space is drawn, for cubes with edges `edge` long.
Point isometric(float x, float y, float z, float edge);

/// The blocks, in any order, with the nearer ones hiding the others. They lie where `isometric` puts them.
Drawing blocks(std::vector<Block> cubes, float edge = 50);

/// A cube centred on the origin with a drawing on each visible face, which that drawing's box is stretched
/// over.
Drawing cube(float edge, const Drawing& top, const Drawing& left, const Drawing& right);

}  // namespace art
