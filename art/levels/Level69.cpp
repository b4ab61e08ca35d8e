// Level 69: a path winds from the cat to the mouse, of sand on the grass and of planks over the river.

#include "Classes/levels/drag/Level69Layout.h"
#include "art/kit/Kit.h"

namespace art {
namespace {

using namespace palette;
using namespace quillby::level69;

constexpr Size tileSize{84, 84};
constexpr Rect garden{262, 350, 568, 332};
constexpr float pathWidth = 32;
constexpr Colour lawn = rgb(0x86D668);
constexpr Colour water = rgb(0x4FC3F7);
constexpr Colour gravel = rgb(0xFBE3A1);
constexpr Colour timber = rgb(0xC9814A);

Point at(int cell) { return cells[cell - 1].at; }

/// It cuts across the two corners whose bends would otherwise look like those at the start and at the end.
Drawing river() {
  const Path bed(
      "M500 700 C484 640 492 590 492 523 C492 478 478 470 462 452 C440 420 470 380 430 330 L590 330 "
      "C604 400 596 460 596 523 C596 570 612 576 628 594 C650 622 622 660 660 700 Z");
  Drawing drawing = bed.fill(water, white.mixed(water, 0.35F), 5);
  for (const Point ripple : {Point{520, 660},
                             {575, 592},
                             {516, 500},
                             {572, 548},
                             {520, 386},
                             {570, 392},
                             {514, 452},
                             {618, 662},
                             {476, 378}}) {
    drawing += Path("M-8 0 q4 -4 8 0 q4 4 8 0").stroke(white.withAlpha(0.8F), 2).at(ripple);
  }
  return drawing;
}

/// Through the points, rounding each corner.
Path route(const std::vector<Point>& points) {
  constexpr float bend = 30;
  const auto towards = [](Point from, Point to) { return from + (to - from) * (bend / distance(from, to)); };
  Path path;
  path.moveTo(points.front());
  for (std::size_t i = 1; i + 1 < points.size(); ++i) {
    path.lineTo(towards(points[i], points[i - 1])).quadTo(points[i], towards(points[i], points[i + 1]));
  }
  return path.lineTo(points.back());
}

Drawing paths() {
  const Path whole = route({catAt, at(1), at(7), at(8), at(2), at(3), at(9), mouseAt});
  const Path bridge = route(
      {at(7) + Point{12, 3}, at(7) + Point{52, 0}, at(8), at(2), at(3) - Point{52, 0}, at(3) - Point{12, 3}});
  return whole.stroke(gravel.darker(0.25F), pathWidth + 5) + whole.stroke(gravel, pathWidth) +
         bridge.stroke(timber.darker(0.45F), {.width = pathWidth + 8, .sharp = true}) +
         bridge.stroke(timber.lighter(0.15F),
                       {.width = pathWidth + 2, .dash = 8, .gap = 2.5F, .sharp = true});
}

Drawing daisy() { return star(7, 6, 0.6F).fill(white, white, 2).with(circle(2.6F).fill(orange)); }

Drawing scene() {
  Drawing drawing = rectangleOver(garden).fill(lawn) + river() + paths();
  // The two straights on the grass are twins, down to their daisies.
  for (const int cell : {4, 6}) {
    drawing += daisy().at(at(cell) + Point{-30, 16}) + daisy().at(at(cell) + Point{30, -12});
  }
  drawing += icon("mushroom", 22).at(at(1) + Point{25, 25}) + icon("tulip", 24).at(at(9) + Point{-27, -25}) +
             icon("duck", 26).at(at(2) + Point{-25, 26}) + icon("lotus", 22).at(at(8) + Point{27, -27});

  drawing += icon("deciduous-tree", 104).standingOn({324, 452}) +
             icon("sunflower", 54).standingOn({300, 378}) + icon("tulip", 40).standingOn({350, 370}) +
             icon("house-with-garden", 108).standingOn({764, 560}) +
             icon("butterfly", 36).rotated(20).at({742, 516}) + daisy().at({796, 522}) +
             daisy().at({802, 374}) + icon("cheese-wedge", 44).at({796, 474});
  return drawing.clipped(rectangleOver(garden, 22));
}

Path outlineOf(const quillby::Cell& cell) { return rectangleOver(Rect::around(cell.at, tileSize), 9); }

Drawing tileFor(const Drawing& picture, const quillby::Cell& cell) {
  return picture.clipped(outlineOf(cell)).with(rectangle({81, 81}, 8).stroke(cream, 3));
}

void draw(Sheet& sheet) {
  const Drawing whole = scene() + rectangleOver(garden, 22).stroke(cream, 6);
  const Drawing cat = icon("cat", 100).mirrored().outlined(white, 3);
  const Drawing mouse = icon("mouse", 76).mirrored().outlined(ink.withAlpha(0.6F), 2);

  Drawing board = whole;
  Drawing solved = whole;
  for (const quillby::Cell& cell : cells) {
    const Drawing piece = tileFor(whole, cell.twin != 0 ? cells[3] : cell);
    sheet.pictures("level69_Block-%d.png", {piece}, cell.piece);
    board += outlineOf(cell).fill(rgb(0x3F7F4A)) +
             rectangle({76, 76}, 7).dashed(white.withAlpha(0.6F), 2).at(cell.at);
    solved += piece.at(cell.at);
  }
  sheet.picture("level69_Empty-block.png", board.around(boardAt));
  sheet.picture("level69_Cat.png", cat);
  sheet.picture("level69_Mouse.png", mouse);
  sheet.hint(69, solved + cat.at(catAt) + mouse.at(mouseAt), "Sand joins sand, and planks join planks.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
