// Level 5: a street of brick houses, with an empty plot where the greenhouse will stand.

#include "art/kit/Kit.h"

namespace art {
namespace {

using namespace palette;

// Draws a street scene with a gap in it, three buttons with building materials, and a hint that
// shows the finished greenhouse. Brickwork is one shared routine that serves the houses and the
// green button alike. Each building is made around its own origin and put in its place by street
// or by the hint. Later parts of a sum lie over earlier ones, so the order of the terms matters
// throughout.
Drawing bricks(Size size, Colour colour, Size brick) {
  const Path wall = rectangle(size, 4);
  Drawing all = wall.fill(colour.lighter(0.6F));
  bool shifted = false;
  // Every second row starts half a brick further left, which staggers the joints. With a wall 112
  // wide and bricks of 28, a plain row starts at -56 and has four bricks; a shifted one starts at
  // -70 and has five, the outer two cut in half by the clipping below. A brick side of zero would
  // keep these loops running for ever.
  for (float y = -size.height / 2; y < size.height / 2; y += brick.height, shifted = !shifted) {
    for (float x = -(size.width + (shifted ? brick.width : 0)) / 2; x < size.width / 2; x += brick.width) {
      // Each brick is shrunk by a fourteenth of its height, 1 for a brick 14 high, so that the
      // pale wall shows between them as mortar.
      all += rectangleOver(grown({x, y, brick.width, brick.height}, -brick.height / 14), 2).fill(colour);
    }
  }
  return all.clipped(wall);
}

Drawing brickHouse(Colour colour) {
  const Drawing window = rectangle({32, 32}, 4).fill(yellow, white, 4) +
                         line({0, -16}, {0, 16}).stroke(white, 3) + line({-16, 0}, {16, 0}).stroke(white, 3);
  // The chimney comes before the roof, which hides its lower end. The roof starts at 52, a little
  // below the wall's top at 56, so no gap can show between them.
  return bricks({112, 112}, colour, {28, 14}) +
         rectangle({16, 40}, 2).at({34, 92}).fill(colour.darker(0.4F)) +
         polygon({{-70, 52}, {0, 120}, {70, 52}}, 6).fill(colour.darker(0.3F)) + window.at({24, 10}) +
         rectangle({30, 56}, 4).at({-24, -28}).fill(cream) + circle(3).at({-16, -30}).fill(ink);
}

Drawing glint() {
  return line({-12, -8}, {8, 18}).stroke(white, 5) + line({0, -12}, {12, 4}).stroke(white, 3);
}

Drawing greenhouse() {
  const Path walls = polygon({{-115, 0}, {-115, 125}, {0, 200}, {115, 125}, {115, 0}});
  Drawing house = walls.fill(rgb(0xD8F6F2));
  house += icon("potted-plant", 84).standingOn({-76, 4}) + icon("sunflower", 92).standingOn({0, 4}) +
           icon("tulip", 76).standingOn({76, 4});
  // The glints are kept within the walls' outline, because those near the sloping roof would
  // otherwise stick out into the air.
  house += (glint().at({-58, 140}).scaled(0.7F) + glint().at({0, 156}) + glint().at({84, 102}) +
            glint().at({-88, 104}))
               .within(walls.fill(white));
  // The upright bars stop at 175 because the roof line is there at that point: 200 - 75 * 38 / 115
  // is about 175. Moving a bar sideways means working out its height again.
  return house + Path("M-38 0 V175 M38 0 V175 M-115 125 H115").stroke(green.darker(), 5) +
         walls.stroke(green.darker(), 8);
}

Drawing emptyPlot() {
  const Path plan = polygon({{-76, 0}, {-76, 118}, {-94, 118}, {0, 196}, {94, 118}, {76, 118}, {76, 0}}, 5);
  return ellipse({220, 26}).fill(edge) + plan.fill(white.withAlpha(0.45F)) +
         plan.dashed(green.darker(0.3F), 5) + questionBadge(88).at({0, 84});
}

Drawing street() {
  const Path view = rectangle({860, 262}, 24);
  Drawing scene = view.fill(downwards(paleBlue, cream)) + icon("sun", 62).at({-380, 92}) +
                  Path("M-430 -131 V-70 Q-200 -40 0 -66 Q220 -90 430 -56 V-131 Z").fill(green.lighter(0.25F));
  // The plot stands 12 lower than the houses, since the ellipse under it reaches below the base of
  // its outline.
  scene += brickHouse(red).standingOn({-348, -106}) + brickHouse(blue).standingOn({-202, -106}) +
           emptyPlot().standingOn({0, -118}) + brickHouse(pink).standingOn({202, -106}) +
           brickHouse(rgb(0x33343D)).standingOn({348, -106});
  // The border is stroked on the edge of the view and then clipped to it, so the inner half of its
  // width of 12 is what remains.
  return (scene + view.stroke(cream, 12)).clipped(view);
}

void draw(Sheet& sheet) {
  constexpr Size size{240, 160};
  const Drawing pane =
      rectangle({100, 80}, 5).fill(paleBlue.withAlpha(0.75F), sky, 3).with(glint().scaled(1.5F));
  const Drawing glass = pictureCard(size, pane.moved({-24, 8}) + pane.moved({24, -8}), "Glass");
  sheet.picture("Level5_House.png", street());
  sheet.picture("Level5_1-_Green-Brick_Button.png",
                pictureCard(size, bricks({150, 88}, green, {50, 22}), "Green bricks").at({0, -2}).around({}));
  sheet.picture("Level5_2_Glass_Button.png", glass);
  // The game's three points are not level, so the outer cards are drawn a little below theirs.
  sheet.picture("Level5_3_Trees_Button.png",
                pictureCard(size, row({icon("deciduous-tree"), icon("evergreen-tree")}, 4), "Trees")
                    .at({0, -8})
                    .around({}));
  sheet.hint(5, row({greenhouse(), arrow({}, {70, 0}), ticked(glass)}), "A greenhouse is made of glass!");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
