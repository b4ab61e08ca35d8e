// Level 30: a cottage has lost a window. A trail leads the new one to it, well clear of the wrong places.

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
constexpr Colour meadow = rgb(0x62CB7C);
constexpr Colour tiles = rgb(0xE8553F);

/// A window, with `inside` seen through its glass.
Drawing window(const Drawing& inside = {}) {
  const Path pane = rectangle({82, 82}, 4);
  const Drawing glass = pane.fill(downwards(paleBlue, rgb(0x6CC6F5))) +
                        strokes("M-32 14 L-14 32 M12 -30 L30 -12", white.withAlpha(0.8F), 5);
  return rectangle({97, 97}, 9).fill(white, brown, 3).sized(windowSize) +
         (glass + strokes("M-41 0 H41 M0 -41 V41", white, 7) + inside).clipped(pane);
}

Drawing emptyFrame() {
  const Path opening = rectangle({92, 92}, 8);
  return opening.stroke(yellow.withAlpha(0.55F), 22) + opening.fill(ink) + opening.dashed(white, 4) +
         window().scaled(0.72F).faded(0.22F);
}

/// Asleep, since there is nothing for it to do.
Drawing screwdriver() {
  const Drawing tool = strokes("M0 0 H62", grey.darker(0.1F), 9) + shape("M58 7 L80 4 V-4 L58 -7 Z", grey) +
                       slab({-66, -19, 66, 38}, orange, 17) + slab({-6, -12, 14, 24}, orange.darker(), 4) +
                       strokes("M-52 5 q5 -6 10 0 M-30 5 q5 -6 10 0 M-40 -7 q4 -4 8 0", ink, 2.5F);
  return cloud(190).scaled(1, 0.8F).at({0, -16}) + tool.rotated(6).at({2, 18}) +
         text("Not needed!", 27).at({0, -34}) + outlinedText("z", 24).at({-62, 52}) +
         outlinedText("Z", 30).at({-40, 68});
}

Drawing roof() {
  const Path slope = polygon({{126, 486}, {602, 486}, {530, 580}, {198, 580}}, 10);
  Drawing rows = slope.fill(tiles);
  for (int row = 0; row < 3; ++row) {
    for (int i = 0; i < 14; ++i) {
      const Point at{static_cast<float>(130 + 36 * i + 18 * (row % 2)), static_cast<float>(518 + 26 * row)};
      rows += arc(18, 100, 260).moved(at).stroke(tiles.darker(0.22F), 3);
    }
  }
  return rectangleOver({232, 560, 40, 46}).fill(brown) +
         rectangleOver({226, 598, 52, 14}, 5).fill(brown.darker()) + rows.clipped(slope) +
         rectangleOver({122, 480, 484, 13}, 6).fill(tiles.darker(0.3F));
}

/// Its foot fades into the meadow of the background.
Drawing hill() {
  const Drawing mound =
      shape("M18 58 C70 84 50 250 170 256 H560 C676 250 656 84 708 58 Z",
            Paint(Paint::Kind::downwards, {rgb(0x9BE27A), rgb(0x86DA79), rgb(0x74D37A), meadow}));
  return mound + copies(tuft(green.darker(0.1F)), {{110, 130}, {150, 96}, {600, 104}, {128, 196}}) +
         copies(flower(white), {{92, 100}, {170, 150}, {636, 92}});
}

Drawing ladder() {
  const float x = fittedWindowPoint.x;
  return lined(strokes("M0 0 H56", timber, 7), {x, 232}, {x, 340}, 5) +
         copies(strokes("M0 0 V150", bark, 8), {{x - 30, 284}, {x + 30, 284}});
}

Drawing house() {
  Drawing all =
      hill() + slab({158, 240, 412, 250}, wall, 4) + slab({158, 466, 412, 20}, wall.darker(0.12F)) + roof();
  all += rectangleOver(grown(door, 7), 14).fill(teal, white, 6) + slab({312, 232, 83, 13}, grey, 5) +
         dot(door.centre() + Point{22, -22}, 5, yellow);
  all += rectangle({84, 84}, 4).fill(ink).at(fittedWindowPoint) +
         window(icon("cat-face", 50).at({0, -19})).at(otherWindow.centre());
  for (const Point at : {fittedWindowPoint, otherWindow.centre()}) {
    all += rectangle({116, 12}, 5).fill(brown).at(at - Point{0, 56});
  }
  return all + bush(84, green.darker(0.1F)).standingOn({150, 232}) +
         bush(96, green.darker(0.1F)).standingOn({566, 230}) +
         lined(icon("tulip", 48), {430, 254}, {494, 254}, 3) + ladder();
}

Drawing keepOffSigns() {
  const Drawing sign = circle(19).fill(red, white, 3).with(slab({0, 0, 24, 8}, white, 2));
  return copies(sign, {door.centre() + Point{0, 20}, otherWindow.centre() + Point{0, 30}});
}

/// From the new window, below the door, and up the ladder.
Drawing trail() {
  const Path way("M698 224 C650 190 600 164 500 164 H310 Q238 164 238 230 V340");
  const Drawing dashes = way.stroke(yellow, {.width = 11, .dash = 22, .gap = 12}) +
                         polygon({{238, 378}, {216, 342}, {260, 342}}, 4).fill(yellow);
  return dashes.outlined(ink, 2.5F) +
         icon("backhand-index-pointing-up", 60).outlined(ink, 2.5F).at({672, 160});
}

void draw(Sheet& sheet) {
  const Drawing scene = house() + keepOffSigns() + trail();
  const Drawing advice = card({440, 54}, text("Drag the window along the trail.", 27)).at({380, 110});
  sheet.picture("L30_House.png", (scene + advice).around(houseCentre));
  sheet.picture("L30_Window_House.png", emptyFrame().at(fittedWindowPoint).around(brokenWindowPoint));
  sheet.picture("L30_Windoe-Background.png", card({130, 130}));
  sheet.picture("L30_SIde-Window.png", window());
  sheet.picture("L30_Scrow-Deriver.png", screwdriver());
  sheet.hint(30,
             (scene + emptyFrame().at(fittedWindowPoint)).cropped({14, 100, 700, 515}) +
                 ticked(window().scaled(1.3F).padded(10)).at({800, 250}) +
                 crossed(screwdriver()).at({800, 490}),
             "Drag the window up the ladder.\nKeep off the door and the cat's window.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
