// Level 66: a lighthouse by the sea, cut into nine blocks. Each choice paints its middle another way.

#include <array>
#include <cmath>

#include "Classes/levels/drag/Level66Layout.h"
#include "art/levels/scenes/Props.h"
#include "art/shell/Scenery.h"

namespace art {
namespace {

using namespace palette;
using namespace props;
using namespace quillby::level66;

// Paints a seaside scene, cuts it into square blocks and offers several versions of the one that
// is missing. seaside() paints the whole scene for a given look, and block() cuts one cell out of
// it, so neighbouring blocks join up without being drawn to match. The blocks on the board use the
// look of the right choice, and the choices cut the empty cell out of each look in turn. Points
// come from the level's layout and are page coordinates throughout.
constexpr float side = 120;
// Three cells by three, with the empty cell in the left column and the middle row.
constexpr Rect view{emptyCell.x - side / 2, emptyCell.y - 1.5F * side, 3 * side, 3 * side};

constexpr float horizon = 352;

/// What differs from one choice to the next.
struct Look {
  // The defaults describe the plain look, so a choice needs to name just what it changes.
  Colour stripes = red;
  float slant = -22;  ///< Of the stripes, in degrees clockwise.
  bool night = false;
};

// Apart from the plain Look{}, each entry changes one thing. rightChoice in the layout counts from
// 1 into this list, so reordering it moves the right answer.
constexpr std::array looks{Look{.slant = 0},
                           Look{.stripes = blue},
                           Look{},
                           Look{.stripes = purple},
                           Look{.night = true},
                           Look{.slant = 22},
                           Look{.slant = 90},
                           Look{.stripes = green.darker()}};

Drawing lighthouse(const Look& look) {
  const Drawing tower = shape("M-43 0 L-25 250 H25 L43 0 Z", white);
  // Fifteen bars with equal gaps are 580 high and 400 wide, far more than the tower's 250 by 86.
  // The tower therefore stays covered at each slant, even at 90 degrees, and within(tower) cuts
  // off the rest.
  const Drawing stripes = column(std::vector(15, rectangle({400, 20}).fill(look.stripes)), 20);
  const Drawing shade = shape("M22 0 L12 250 H25 L43 0 Z", ink.withAlpha(0.12F));
  const Drawing window = rectangle({16, 24}, 8).fill(yellow, ink, 3);
  const Drawing lantern =
      slab({-17, 254, 34, 32}, yellow.lighter()) + dot({0, 272}, 8, white) +
      strokes("M-17 254 V286 M17 254 V286 M-31 266 H31 M-31 252 V266 M31 252 V266", ink, 3) +
      slab({-35, 246, 70, 9}, ink, 4) + shape("M-24 285 Q0 326 24 285 Z", red) + dot({0, 308}, 4, ink);
  // The shade goes over the stripes so that it darkens them too; window, door and lantern follow
  // and keep their full colours.
  return tower + stripes.rotated(look.slant).at({0, 125}).within(tower) + shade + window.at({0, 143}) +
         shape("M-12 0 V24 C-12 40 12 40 12 24 V0 Z", navy) + lantern;
}

Drawing skyAndSea(bool night) {
  const Drawing ripple = strokes("M-12 0 q6 -6 12 0 q6 -6 12 0", white.withAlpha(0.7F), 2.5F);
  // Sky and sea reach 2 past the view on the outer sides, so no bare rim shows at its edge, and
  // they meet exactly at the horizon.
  const Rect above{view.x - 2, horizon, view.width + 4, view.maxY() - horizon + 2};
  const Rect below{view.x - 2, view.y - 2, view.width + 4, horizon - view.y + 2};
  const Drawing heavens = night ? slab(above, ink) + copies(sparkle(7, yellow), {{366, 400}, {458, 384}})
                                : slab(above, downwards(rgb(0x6CC4FA), rgb(0xD5F3FF)));
  return heavens + slab(below, night ? navy : rgb(0x22B4D6)) +
         copies(ripple, {{474, 326}, {640, 330}, {690, 300}, {560, 268}, {590, 200}, {690, 196}});
}

Drawing sailingBoat() {
  return strokes("M0 0 V112", bark, 4) + shape("M5 14 V104 Q44 70 50 14 Z", yellow) +
         shape("M-5 14 V92 Q-22 44 -46 14 Z", white) + shape("M2 114 L22 108 L2 102 Z", red) +
         shape("M-52 6 H56 Q48 -18 30 -18 H-30 Q-46 -18 -52 6 Z", orange.darker(0.15F)) +
         lined(dot({}, 4, cream), {-22, -6}, {24, -6}, 3);
}

Drawing island() {
  return shape("M340 170 V250 Q440 268 500 232 Q556 208 560 170 Z", rgb(0xF9DE9B)) +
         shape("M340 204 V252 Q420 270 480 240 Q490 206 420 200 Z", green.lighter(0.15F));
}

Drawing seaside(const Look& look) {
  const Drawing beam =
      shape("M420 488 L620 530 V452 Z", rightwards(yellow.lighter(0.4F), yellow.lighter().withAlpha(0)));
  // The beam starts at y 488, close to the lantern's middle at 218 + 272 = 490. The lighthouse is
  // added later and covers the place where the beam begins.
  return skyAndSea(look.night) + icon("sun", 76).at({664, 494}) + cloud(84).at({630, 462}) + beam +
         shape("M600 352 Q640 402 676 376 Q700 392 724 380 V352 Z", green.lighter(0.2F)) +
         copies(gull(22, navy), {{504, 436}, {622, 418}, {660, 430}}) + sailingBoat().moved({552, 312}) +
         recolouredIcon("spouting-whale", 84, purple).outlined(white, 2).at({650, 256}) + island() +
         lighthouse(look).moved({emptyCell.x, 218}) + icon("crab", 40).at({508, 204}) +
         copies(flower(pink), {{362, 222}, {464, 232}});
}

/// The cell of the grid that a point lies in. The blocks' points are a little off their cells' middles.
Rect cellAt(Point point) {
  const auto snap = [](float value, float middle) {
    // Rounds to the nearest whole number of cells from the empty one: a point 127 away gives
    // round(1.06) = 1 and so lands at 120. A point may be off by less than half a cell, 60, before
    // it falls into the wrong one.
    return middle + side * std::round((value - middle) / side);
  };
  return Rect::around({snap(point.x, emptyCell.x), snap(point.y, emptyCell.y)}, {side, side});
}

Drawing block(const Look& look, Point point) {
  const Path cell = rectangleOver(cellAt(point));
  // The picture is taken around the layout's own point and not the cell's middle, so the small
  // difference between them is kept.
  return (seaside(look) + cell.stroke(white.withAlpha(0.55F), 2)).cutOut(cell).around(point);
}

Drawing emptyFrame() {
  return card({view.width + 24, view.height + 34}).at(view.centre() - Point{0, 5}) +
         rectangleOver(cellAt(emptyCell)).fill(navy) +
         skySlot({108, 108}).with(text("?", 64, white)).at(emptyCell);
}

void draw(Sheet& sheet) {
  // rightChoice counts from 1, the array from 0.
  const Look& shown = looks[rightChoice - 1];
  std::vector<Drawing> blocks;
  Drawing solved = emptyFrame();
  for (int k = 1; k <= std::ssize(blockPoints); ++k) {
    // The missing block is cut at the empty cell instead of at its listed point. emplace_back
    // returns the stored block, which still has its page coordinates and so falls into place in
    // the solved picture.
    solved += blocks.emplace_back(block(shown, k == missingBlock ? emptyCell : blockPoints[k - 1]));
  }
  std::vector<Drawing> choices;
  for (const Look& look : looks) choices.push_back(block(look, emptyCell));

  sheet.picture("level66_Main-Puzzle-Backgrround.png", emptyFrame().around(backdropCentre));
  sheet.pictures("level66_Block %d.png", blocks);
  sheet.picture("level66_Penal-Block-background.png", rectangle({134, 134}, 10).fill(cream));
  sheet.pictures("level66_Penal-Block-%d.png", choices);
  sheet.hint(66, row({ticked(choices[rightChoice - 1].scaled(1.4F)), solved}, 50),
             "Match the red stripes and the blue sky.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
