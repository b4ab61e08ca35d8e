#include "art/kit/Blocks.h"

#include <algorithm>

#include "art/kit/Shapes.h"

namespace art {
namespace {

/// `picture` stretched over the parallelogram with this lower left corner and these sides.
Drawing face(const Drawing& picture, Point corner, Point across, Point up, Colour light) {
  const Path outline = polygon({corner, corner + across, corner + across + up, corner + up});
  const Size size = picture.size();
  const Drawing laid = picture.at(size.centre()).transformed({across / size.width, up / size.height, corner});
  return laid + outline.fill(light, palette::ink, std::clamp(distance(up, {}) / 22, 1.5F, 3.5F));
}

/// A cube centred on the origin, with `shade` laid over its right face and half as much over its left.
Drawing litCube(float edge, const Drawing& top, const Drawing& left, const Drawing& right, float shade) {
  const Point x = isometric(1, 0, 0, edge);
  const Point y = isometric(0, 1, 0, edge);
  const Point z = isometric(0, 0, 1, edge);
  return face(left, y, x, z, palette::ink.withAlpha(shade / 2)) +
         face(right, x + y, y * -1, z, palette::ink.withAlpha(shade)) +
         face(top, y + z, x, y * -1, palette::clear);
}

}  // namespace

Point isometric(float x, float y, float z, float edge) {
  return polar(x * edge, 120) + polar(y * edge, 240) + Point{0, z * edge};
}

Drawing blocks(std::vector<Block> cubes, float edge) {
  std::ranges::stable_sort(cubes, {}, [](const Block& block) { return block.x + block.y + block.z; });
  const auto plain = [](Colour colour) { return rectangle({1, 1}).fill(colour); };
  Drawing pile;
  for (const auto& [x, y, z, colour] : cubes) {
    pile += litCube(edge, plain(colour.lighter(0.35F)), plain(colour), plain(colour.darker(0.25F)), 0)
                .moved(isometric(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z), edge));
  }
  return pile;
}

Drawing cube(float edge, const Drawing& top, const Drawing& left, const Drawing& right) {
  return litCube(edge, top, left, right, 0.16F);
}

}  // namespace art
