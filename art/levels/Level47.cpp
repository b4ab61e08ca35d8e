// Level 47: a floor laid from nine of one tile, whose corners join up into circles.

#include "art/kit/Kit.h"

namespace art {
namespace {

using namespace palette;

constexpr float side = 124;

/// A tile with `middle` on it, and `rim` centred on each of the points at these angles and this distance.
Drawing floorTile(const Drawing& middle, const Drawing& rim, const std::vector<float>& angles, float reach) {
  const Path outline = rectangle({side, side});
  Drawing all = outline.fill(white) + middle;
  for (const float angle : angles) all += rim.at(polar(reach, angle));
  return (all + outline.stroke(edge, 1.5F)).clipped(outline);
}

Drawing answer(const Drawing& one) { return card({186, 194}, one.scaled(1.25F)); }

void draw(Sheet& sheet) {
  const Drawing diamond = regularPolygon(4, 34).fill(red);
  const Drawing ring = circle(42).fill(teal) + circle(22).fill(yellow);
  const Drawing frame = rectangle({76, 76}).fill(teal) + rectangle({40, 40}).fill(yellow);
  const std::vector<float> corners{45, 135, 225, 315};
  const float toCorner = std::hypot(side, side) / 2;
  const Drawing right = floorTile(diamond, ring, corners, toCorner);

  const Drawing floor = card({400, 408}, grid(std::vector(9, right), 3, {side, side}));
  sheet.picture("Level47_Main-Tiles.png", floor.at({0, 10}).around({}));
  sheet.picture("Level47_Tiles-Button-1.png", answer(floorTile(diamond, ring, {45, 225}, toCorner)));
  sheet.picture("Level47_Tiles--Button-2.png", answer(floorTile(diamond, frame, corners, toCorner)));
  sheet.picture("Level47_Tiles-Button-3.png", answer(right));
  sheet.picture("Level47_Tiles-Button-4.png",
                answer(floorTile(circle(27).fill(red), ring, corners, toCorner)));
  sheet.hint(47,
             row({floor.with(rectangle({side, side}).stroke(ink, 7), {0, 5}), arrow({}, {70, 0}),
                  ticked(answer(right))}),
             "Four round corners meet to make a circle.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
