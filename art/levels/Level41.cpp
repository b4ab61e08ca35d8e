// Level 41: along each row, four of one shape, turned about its tip, make the figure beside it.

#include "art/kit/Kit.h"

namespace art {
namespace {

using namespace palette;

constexpr Size cellSize{166, 154};
constexpr Size backSize{176, 170};

/// A shape whose tip is on the origin.
Drawing piece(const Path& outline, Colour colour) { return outline.fill(colour, colour.darker(0.45F), 2.5F); }

Drawing alone(const Path& outline, Colour colour) { return piece(outline.scaled(1.45F), colour); }

Drawing fourOf(const Path& outline, Colour colour) {
  Drawing all;
  for (const float degrees : {45.0F, 135.0F, 225.0F, 315.0F}) {
    all += piece(outline.transformed(Transform::turning(degrees, {})), colour);
  }
  return all;
}

/// One of the four stands out, to show where the single shape has gone.
Drawing oneOfFour(const Path& outline, Colour colour) {
  return fourOf(outline, colour.lighter(0.75F)) +
         piece(outline.transformed(Transform::turning(45, {})), colour);
}

void draw(Sheet& sheet) {
  const Path kite("M0 0 L-24 24 L0 82 L24 24 Z");
  const Path love("M0 0 L-27 29 C-48 58 -14 78 0 54 C14 78 48 58 27 29 Z");
  const Path drop("M0 0 L-24 28 C-50 76 50 76 24 28 Z");
  const Path crown("M0 0 L-30 32 L-30 64 L-14 50 L0 68 L14 50 L30 64 L30 32 Z");
  const Path spade("M0 0 L-26 28 C-40 50 -10 54 0 74 C10 54 40 50 26 28 Z");
  const Drawing right = alone(love, green);

  // The game's four points are not quite square, so each cell is drawn a little off its own.
  const auto cell = [](const Drawing& content, Point at) { return card(cellSize, content).at(at); };
  const auto pointer = [](float y) { return arrow({484, y}, {520, y}, {.width = 8}); };
  const Drawing first = cell(alone(kite, orange), {394, 538}) + pointer(538);
  const Drawing second = cell(fourOf(kite, orange), {610, 538});
  const Drawing gap = skySlot(cellSize).with(questionBadge(84)).at({394, 372}) + pointer(372);
  const Drawing fourth = cell(fourOf(love, green), {610, 372});
  sheet.picture("Level41_Shape-1.png", first.around({400, 539}));
  sheet.picture("Level41_Shape-2.png", second.around({593, 535}));
  sheet.picture("Level41_Question-Mark.png", gap.around({394, 371}));
  sheet.picture("Level41_Shape-4.png", fourth.around({610, 374}));

  const auto answer = [](const Drawing& figure) { return blank(backSize).with(figure, {0, 5}); };
  sheet.picture("Level41_Shape-background.png", card(backSize));
  sheet.pictures("Level41_Shape-Button-%d.png", {answer(alone(drop, green)), answer(alone(crown, green)),
                                                 answer(alone(spade, green)), answer(right)});
  sheet.hint(41,
             first + cell(oneOfFour(kite, orange), {610, 538}) + cell(right, {394, 372}) + pointer(372) +
                 cell(oneOfFour(love, green), {610, 372}) + tickMark().at({276, 372}),
             "Four kites make a star. Four hearts make a clover.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
