// Level 30: a cottage has lost a window. A path leads the new one to it, well clear of the wrong places.

#include "Classes/levels/drag/Level30Layout.h"
#include "art/kit/Kit.h"
#include "art/levels/scenes/Props.h"
#include "art/shell/Scenery.h"

namespace art {
namespace {

using namespace palette;
using namespace props;
using namespace quillby::level30;

constexpr Size windowSize{100, 100};
constexpr Colour wall = rgb(0xFFE7B0);
constexpr Colour tiles = rgb(0xE8553F);

/// A window, with `inside` seen through its glass.
Drawing window(const Drawing& inside = {}) {
  const Path pane = rectangle({82, 82}, 4);
  const Drawing glass = pane.fill(downwards(paleBlue, rgb(0x6CC6F5))) +
                        strokes("M-32 14 L-14 32 M12 -30 L30 -12", white.withAlpha(0.8F), 5);
  // A width of 97 and a line of 3 make the 100 of windowSize. What is seen inside is added last,
  // over the bars, and is cut off at the pane.
  return rectangle({97, 97}, 9).fill(white, brown, 3).sized(windowSize) +
         (glass + strokes("M-41 0 H41 M0 -41 V41", white, 7) + inside).clipped(pane);
}

Drawing emptyFrame() {
  const Path opening = rectangle({92, 92}, 8);
  // The dark filling covers the inner half of the line, so a glow 11 wide remains round the
  // opening.
  return opening.stroke(yellow.withAlpha(0.55F), 22) + opening.fill(ink) + opening.dashed(white, 4) +
         window().scaled(0.72F).faded(0.22F);
}

/// Put away on its card, since there is nothing for it to do.
Drawing screwdriver() {
  const Drawing tool = strokes("M0 0 H62", grey.darker(0.1F), 9) + shape("M58 7 L80 4 V-4 L58 -7 Z", grey) +
                       slab({-66, -16, 66, 32}, orange, 14) + slab({-6, -12, 14, 24}, orange.darker(), 4) +
                       strokes("M-54 6 H-18 M-54 -6 H-18", orange.darker(), 3);
  return card({190, 108}, column({tool, text("Not needed", 26)}, 10));
}

Drawing roof() {
  const Path slope = polygon({{126, 486}, {602, 486}, {530, 580}, {198, 580}}, 10);
  Drawing rows = slope.fill(tiles);
  for (int row = 0; row < 3; ++row) {
    for (int i = 0; i < 14; ++i) {
      // Odd rows are shifted by half a tile: row 0 starts at x = 130 and row 1 at 148. The last
      // tile of row 1 lies at 616, beyond the slope's end at 602, so the rows need the clipping
      // below.
      const Point at{static_cast<float>(130 + 36 * i + 18 * (row % 2)), static_cast<float>(518 + 26 * row)};
      rows += arc(18, 100, 260).moved(at).stroke(tiles.darker(0.22F), 3);
    }
  }
  // Added after the clipping, since the eaves stand out 4 beyond the slope on either side.
  return rows.clipped(slope) + rectangleOver({122, 480, 484, 13}, 6).fill(tiles.darker(0.3F));
}

/// A lawn, with a path from the new window to the ladder that passes well below the door.
Drawing garden() {
  // The first slab starts 12 lower than the grass, and shows below it as an edge of earth.
  const Drawing lawn = slab({100, 144, 740, 110}, bark, 44) +
                       slab({100, 156, 740, 116}, downwards(rgb(0x9BE27A), rgb(0x74D37A)), 44);
  // The path has fixed numbers, while its shadow, the ladder's x and the windows follow the
  // layout. When a window's point changes there, the path must be changed here too.
  const Drawing path = strokes("M783 200 Q750 192 700 192 H280 Q238 192 238 222", sand, 44) +
                       oval(newWindowPoint - Point{0, 50}, {108, 20}, shadow);
  return lawn + path +
         lined(arrow({22, 0}, {-22, 0}, {.colour = orange.darker(), .width = 7}), {300, 192}, {680, 192}, 5) +
         copies(flower(white), {{134, 196}, {176, 184}, {668, 244}});
}

Drawing ladder() {
  // Only x comes from the layout. The heights of rungs and rails are fixed.
  const float x = fittedWindowPoint.x;
  return lined(strokes("M0 0 H56", timber, 7), {x, 232}, {x, 340}, 5) +
         copies(strokes("M0 0 V150", bark, 8), {{x - 30, 284}, {x + 30, 284}}) +
         arrow({x - 55, 290}, {x - 55, 346}, {.colour = orange.darker(), .width = 7});
}

Drawing house() {
  Drawing all =
      garden() + slab({158, 240, 412, 250}, wall, 4) + slab({158, 466, 412, 20}, wall.darker(0.12F)) + roof();
  all += rectangleOver(grown(door, 7), 14).fill(teal, white, 6) + slab({312, 232, 83, 13}, grey, 5) +
         dot(door.centre() + Point{22, -22}, 5, yellow);
  // The dark hole is 84 wide, so both the empty frame's opening of 92 and a window of 100 cover
  // it.
  all += rectangle({84, 84}, 4).fill(ink).at(fittedWindowPoint) +
         window(icon("cat-face", 50).at({0, -19})).at(otherWindow.centre());
  for (const Point at : {fittedWindowPoint, otherWindow.centre()}) {
    // A sill is 12 high with its middle 56 down, so its top meets the window's lower edge, 50
    // down.
    all += rectangle({116, 12}, 5).fill(brown).at(at - Point{0, 56});
  }
  // The ladder comes last, to stand in front of the bushes and the wall.
  return all + bush(84, green.darker(0.1F)).standingOn({150, 232}) +
         bush(96, green.darker(0.1F)).standingOn({566, 230}) +
         lined(icon("tulip", 48), {430, 254}, {494, 254}, 3) + ladder();
}

Drawing keepOffSigns() {
  const Drawing sign = circle(19).fill(red, white, 3).with(slab({0, 0, 24, 8}, white, 2));
  return copies(sign, {door.centre() + Point{0, 20}, otherWindow.centre() - Point{0, 88}});
}

Drawing advice() {
  const Point at = newWindowPoint + Point{-58, 128};
  // The arrow starts 98 above the window's middle, hidden by the card, whose lower edge is at 86.
  // It stops at 54, just short of the window's own edge at 50.
  return arrow({newWindowPoint.x, at.y - 30}, newWindowPoint + Point{0, 54}, {.colour = cream, .width = 8}) +
         card({230, 84}, text("Drag the window\nalong the path.", 26)).at(at);
}

void draw(Sheet& sheet) {
  // Shared by the game's picture and the hint. The advice is added only to the former.
  const Drawing scene = house() + keepOffSigns();
  sheet.picture("L30_House.png", (scene + advice()).around(houseCentre));
  // The frame is drawn at one point of the layout and the picture centred on another, so the
  // distance between the two is part of the picture.
  sheet.picture("L30_Window_House.png", emptyFrame().at(fittedWindowPoint).around(brokenWindowPoint));
  sheet.picture("L30_Windoe-Background.png", card({130, 130}));
  sheet.picture("L30_SIde-Window.png", window());
  sheet.picture("L30_Scrow-Deriver.png", screwdriver());
  sheet.hint(
      30,
      scene + emptyFrame().at(fittedWindowPoint) + window().at(newWindowPoint) +
          icon("backhand-index-pointing-up", 84).outlined(ink, 2.5F).at(newWindowPoint + Point{12, -40}),
      "Drag the window up the ladder.\nKeep off the door and the cat's window.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
