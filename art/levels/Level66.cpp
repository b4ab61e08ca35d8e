// Level 66: an animal on the savannah, cut into nine blocks. Each choice is the same block with another head.

#include <array>
#include <cmath>

#include "Classes/levels/drag/Level66Layout.h"
#include "art/kit/Kit.h"
#include "art/shell/Scenery.h"

namespace art {
namespace {

using namespace palette;
using namespace quillby::level66;

constexpr float side = 120;
constexpr Rect view{emptyCell.x - side / 2, emptyCell.y - 1.5F * side, 3 * side, 3 * side};

struct Animal {
  const char* name;
  float size;
  Point corner;  ///< Of its box, top left: wherever brings its head into the empty cell.
};

constexpr std::array animals{
    Animal{"horse", 230, {364, 412}},          Animal{"giraffe", 330, {368, 414}},
    Animal{"zebra", 218, {364, 414}},          Animal{"llama", 230, {364, 412}},
    Animal{"elephant", 165, {362, 412}},       Animal{"cow", 250, {362, 405}},
    Animal{"two-hump-camel", 240, {362, 408}}, Animal{"rhinoceros", 190, {362, 418}}};

Drawing acacia() {
  const Drawing trunk =
      Path("M652 320 C656 380 650 420 630 462 M652 400 C660 430 672 446 686 460").stroke(brown, 12);
  return trunk + ellipse({150, 44}).fill(green.darker(0.2F)).at({650, 470}) +
         ellipse({104, 38}).fill(green).at({640, 494});
}

Drawing savannah(const Animal& animal) {
  Drawing all = rectangleOver(grown(view, 2)).fill(downwards(rgb(0x7FD0FF), rgb(0xE6FAFF)));
  all += icon("sun", 84).at({410, 486}) + cloud(96).at({520, 478});
  all += Path("M340 170 V296 C440 284 560 350 720 326 V170 Z").fill(rgb(0xF2C45C)) + acacia();
  all += Path("M340 170 V226 C460 250 600 216 720 246 V170 Z").fill(rgb(0xB5D45A));
  for (const Point at : {Point{376, 200}, {610, 196}, {680, 214}, {640, 272}, {384, 256}}) {
    all += Path("M0 0 L-9 14 M0 0 V19 M0 0 L9 14").stroke(green.darker(0.2F), 3.5F).moved(at);
  }
  const Drawing body = icon(animal.name, animal.size);
  return all + body.at(animal.corner + Point{body.size().width / 2, -body.size().height / 2});
}

/// The cell of the grid that a point lies in. The blocks' points are a little off their cells' middles.
Rect cellAt(Point point) {
  const auto snap = [](float value, float middle) {
    return middle + side * std::round((value - middle) / side);
  };
  return Rect::around({snap(point.x, emptyCell.x), snap(point.y, emptyCell.y)}, {side, side});
}

Drawing block(const Animal& animal, Point point) {
  const Path cell = rectangleOver(cellAt(point));
  return (savannah(animal) + cell.stroke(white.withAlpha(0.55F), 2)).cutOut(cell).around(point);
}

Drawing emptyFrame() {
  return card({view.width + 24, view.height + 34}).at(view.centre() - Point{0, 5}) +
         rectangleOver(cellAt(emptyCell)).fill(navy) +
         skySlot({108, 108}).with(text("?", 64, white)).at(emptyCell);
}

void draw(Sheet& sheet) {
  const Animal& shown = animals[rightChoice - 1];
  std::vector<Drawing> blocks;
  Drawing solved = emptyFrame();
  for (int k = 1; k <= std::ssize(blockPoints); ++k) {
    solved += blocks.emplace_back(block(shown, k == missingBlock ? emptyCell : blockPoints[k - 1]));
  }
  std::vector<Drawing> choices;
  for (const Animal& animal : animals) choices.push_back(block(animal, emptyCell));

  sheet.picture("level66_Main-Puzzle-Backgrround.png", emptyFrame().around(backdropCentre));
  sheet.pictures("level66_Block %d.png", blocks);
  sheet.picture("level66_Penal-Block-background.png", rectangle({134, 134}, 10).fill(navy.darker(0.2F)));
  sheet.pictures("level66_Penal-Block-%d.png", choices);
  sheet.hint(66, row({ticked(choices[rightChoice - 1].scaled(1.4F)), solved}, 50),
             "Black and white stripes: it is the zebra!");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
