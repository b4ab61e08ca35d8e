// Level 41: along each row, the inner and the outer shape change places.

#include "art/kit/Kit.h"

namespace art {
namespace {

using namespace palette;

struct Figure {
  Path outline;  ///< About the point where another figure fits best inside it.
  Colour colour;
};

constexpr Size cellSize{166, 154};
constexpr Size backSize{176, 170};

Drawing nested(const Figure& outer, const Figure& inner) {
  const Drawing small =
      inner.outline.transformed(Transform::scaling(0.4F, 0.4F, {})).fill(inner.colour, white, 3);
  return (outer.outline.fill(outer.colour, outer.colour.darker(0.35F), 3) + small).trimmed();
}

void draw(Sheet& sheet) {
  const Figure ball{circle(58), blue};
  const Figure box{rectangle({106, 106}, 8), orange};
  const Figure peak{regularPolygon(3, 76, 6), green};
  const Figure love{heart(126).moved({0, -6}), red};
  const Drawing right = nested(love, peak);

  // The game's four points are not quite square, so each cell is drawn a little off its own.
  const auto cell = [](const Drawing& content, Point at) { return card(cellSize, content).at(at); };
  const auto pointer = [](float y) { return arrow({484, y}, {520, y}, {.width = 8}); };
  const Drawing first = cell(nested(ball, box), {394, 538}) + pointer(538);
  const Drawing second = cell(nested(box, ball), {610, 538});
  const Drawing gap = skySlot(cellSize).with(questionBadge(84)).at({394, 372}) + pointer(372);
  const Drawing fourth = cell(nested(peak, love), {610, 372});
  sheet.picture("Level41_Shape-1.png", first.around({400, 539}));
  sheet.picture("Level41_Shape-2.png", second.around({593, 535}));
  sheet.picture("Level41_Question-Mark.png", gap.around({394, 371}));
  sheet.picture("Level41_Shape-4.png", fourth.around({610, 374}));

  const auto answer = [](const Drawing& figure) { return blank(backSize).with(figure, {0, 5}); };
  sheet.picture("Level41_Shape-background.png", card(backSize));
  sheet.pictures("Level41_Shape-Button-%d.png", {answer(nested(love, ball)), answer(nested(peak, love)),
                                                 answer(nested(box, peak)), answer(right)});
  sheet.hint(41, first + second + cell(right, {394, 372}) + pointer(372) + fourth + tickMark().at({306, 372}),
             "The big shape and the small one swap.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
