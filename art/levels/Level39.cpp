// Level 39: what a circle and a triangle have in common when their grids are laid together.

#include "art/kit/Kit.h"

namespace art {
namespace {

using namespace palette;

// Builds each picture from one circle and one triangle, laid on the same square so that their
// parts line up. The overlap and the leftovers are cut from these two outlines, then shown in
// plain green as answers. This is half the side of that square, and the shapes and the grid all
// scale with it.
constexpr float reach = 92;
constexpr Point firstCard{370, 481};

Drawing onGrid(const Drawing& shape) {
  // Four cells of half the reach span the square exactly, 4 * 46 = 184. They go on after the
  // shape, so the lines stay visible across it.
  const Drawing cell = rectangle({reach / 2, reach / 2}).stroke(ink.withAlpha(0.22F), 1.5F);
  return rectangle({2 * reach, 2 * reach}).fill(white) + shape +
         grid(std::vector(16, cell), 4, {reach / 2, reach / 2});
}

Drawing answer(const Drawing& part) { return pictureCard({196, 196}, onGrid(part.silhouette(green))); }

void draw(Sheet& sheet) {
  const Path ball = circle(reach);
  // The corners take in the lower left half of the square.
  const Path wedge = polygon({{-reach, reach}, {reach, -reach}, {-reach, -reach}});
  const Drawing round = ball.fill(blue);
  const Drawing pointed = wedge.fill(yellow);
  const Drawing both = round.within(pointed);

  constexpr Size size{220, 220};
  const Drawing advice =
      outlinedText("Lay one on the other. Which part is in both?", 28, yellow).at({536, 333});
  sheet.picture("Level39_Main Object 1.png",
                (pictureCard(size, onGrid(round)).at(firstCard + Point{30, -4}) + advice).around(firstCard));
  sheet.picture("Level39_Main-Object-2.png", pictureCard(size, onGrid(pointed)).at({22, -8}).around({}));
  // In order: everything covered, the triangle alone, the overlap, which is right, and the circle
  // alone.
  sheet.pictures("Level39_Answer-Button-%d.png", {answer(round + pointed), answer(pointed.without(ball)),
                                                  answer(both), answer(round.without(wedge))});
  sheet.hint(39,
             row({pictureCard(size, onGrid(round + pointed + both.silhouette(green))), arrow({}, {70, 0}),
                  ticked(answer(both))}),
             "The green part is inside both shapes.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
