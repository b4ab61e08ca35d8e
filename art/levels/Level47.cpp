// Level 47: a floor laid from nine of one tile, whose corners join up into circles.

#include "art/kit/Kit.h"

namespace art {
namespace {

using namespace palette;

constexpr float side = 124;

/// A tile with `middle` on it, and a quarter of `rim` in each corner.
Drawing floorTile(const Drawing& middle, const Drawing& rim) {
  const Path outline = rectangle({side, side});
  const Drawing all = outline.fill(white) + middle + grid(std::vector(4, rim), 2, {side, side});
  return (all + outline.stroke(edge, 1.5F)).clipped(outline);
}

Drawing answer(const Drawing& one) { return card({186, 194}, one.scaled(1.25F)); }

void draw(Sheet& sheet) {
  const Drawing diamond = regularPolygon(4, 34).fill(red);
  const Drawing spot = circle(27).fill(red);
  const Drawing ring = circle(42).fill(teal) + circle(22).fill(yellow);
  const Drawing frame = rectangle({76, 76}).fill(teal) + rectangle({40, 40}).fill(yellow);
  const Drawing right = floorTile(diamond, ring);

  const Drawing floor = card({400, 408}, grid(std::vector(9, right), 3, {side, side}));
  sheet.picture("Level47_Main-Tiles.png", floor.at({0, 10}).around({}));
  sheet.picture("Level47_Tiles-Button-1.png", answer(floorTile(spot, frame)));
  sheet.picture("Level47_Tiles--Button-2.png", answer(floorTile(diamond, frame)));
  sheet.picture("Level47_Tiles-Button-3.png", answer(right));
  sheet.picture("Level47_Tiles-Button-4.png", answer(floorTile(spot, ring)));
  sheet.hint(47,
             row({floor.with(rectangle({side, side}).stroke(ink, 7), {0, 5}), arrow({}, {70, 0}),
                  column({blank({56, 56}), answer(right), tickMark()}, 10)}),
             "A diamond in the middle, and round corners.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
