// Level 69: a path winds from the cat to the mouse, of sand on the grass and of planks over the river.

#include "Classes/levels/drag/Level69Layout.h"
#include "art/levels/scenes/Props.h"

namespace art {
namespace {

using namespace palette;
using namespace props;
using namespace quillby::level69;

/// A taller tile would be caught by the cell above the one that it is dropped on.
constexpr Size tileSize{84, 84};
constexpr Rect garden{230, 346, 632, 335};
constexpr float pathWidth = 36;
constexpr Colour lawn = rgb(0x86D668);
constexpr Colour water = rgb(0x6FD6FF);
constexpr Colour gravel = rgb(0xFBE3A1);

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

/// Everything but the path. The two straights on the grass are twins, so nothing grows on the cells.
Drawing ground() {
  const Drawing home = shape("M-46 0 Q-36 10 -36 66 H36 Q36 10 46 0 Z", bark) +
                       oval({0, 66}, {72, 22}, edge) + ellipse({42, 11}).stroke(timber, 2).at({0, 66}) +
                       shape("M-15 0 V18 C-15 40 15 40 15 18 V0 Z", ink);
  const Drawing clearing = ellipse({136, 76}).fill(gravel, gravel.darker(0.25F), 2.5F);
  return slab(garden, lawn) + river() + clearing.at(catAt + Point{-22, -18}) +
         clearing.at(mouseAt + Point{26, -14}) + standing(icon("deciduous-tree", 128), {306, 418}) +
         standing(home, {782, 500}) + standing(icon("mushroom", 34), {832, 490}) +
         copies(bush(70, green.darker(0.1F)), {{752, 640}, {812, 630}}) +
         copies(flower(white), {{262, 392}, {346, 378}, {732, 590}}) +
         copies(flower(pink), {{300, 372}, {268, 548}, {826, 586}}) +
         copies(tuft(green.darker(0.15F)), {{364, 430}, {352, 552}, {722, 486}});
}

Path outlineOf(const quillby::Cell& cell) { return rectangleOver(Rect::around(cell.at, tileSize), 9); }

/// The path is laid over the tile's rim, so that it runs unbroken across the finished board.
Drawing tileFor(const quillby::Cell& cell) {
  return (ground() + outlineOf(cell).stroke(white.withAlpha(0.6F), 4) + paths()).clipped(outlineOf(cell));
}

/// The bare ground shows through, to tell the river's cells from the lawn's.
Drawing hollow(const quillby::Cell& cell) {
  const Path inside = rectangleOver(grown(outlineOf(cell).box(), -1), 9);
  return (ground() + inside.fill(ink.withAlpha(0.16F))).clipped(inside) +
         rectangle({77, 77}, 7).dashed(white, 2.5F).at(cell.at);
}

void draw(Sheet& sheet) {
  const Path view = rectangleOver(garden, 22);
  const Drawing whole = (ground() + paths()).clipped(view) + view.stroke(cream, 6) +
                        icon("cheese-wedge", 44).at(mouseAt + Point{72, -22});
  const Drawing cat = icon("cat", 88).mirrored().outlined(bark, 2).at(catAt + Point{-22, -4});
  const Drawing mouse =
      icon("mouse", 72).mirrored().outlined(ink.withAlpha(0.6F), 2).at(mouseAt + Point{12, 0});

  Drawing board = whole;
  Drawing solved = whole;
  for (const quillby::Cell& cell : cells) {
    const Drawing piece = tileFor(cell.twin != 0 ? cells[3] : cell);
    sheet.pictures("level69_Block-%d.png", {piece}, cell.piece);
    board += hollow(cell);
    solved += piece.at(cell.at);
  }
  sheet.picture("level69_Empty-block.png", board.around(boardAt));
  sheet.picture("level69_Cat.png", cat.around(catAt));
  sheet.picture("level69_Mouse.png", mouse.around(mouseAt));
  sheet.hint(69, solved + cat + mouse, "Sand on the grass, and planks over the river.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
