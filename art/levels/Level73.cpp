// Level 73: a train of dominoes whose touching ends match.

#include <array>

#include "art/kit/Kit.h"

namespace art {
namespace {

// Lays out a winding train of dominoes with one left out, and makes the answers from the same
// numbers. `joints` holds the spots and `places` the positions, and both are read by the same
// index, so `joints` must be one entry longer than `places`. `train` draws a slot at index
// `missing`, while `draw` takes the two ends of that domino for the right answer and alters them
// for the wrong ones. The hint puts the real domino back into the slot.
constexpr Point boardCentre{507, 430};
constexpr Point gap{559, 345};
constexpr float pitch = 88;
constexpr Size dominoSize{2 * pitch - 6, pitch - 4};

/// Domino i shows joints i and i + 1, counted from the engine.
constexpr std::array joints{6, 1, 4, 2, 5, 3, 6, 4, 1};
// Domino 3 has joints 2 and 5 and is placed with a turn of 180, so the player sees 5 on the left
// and 2 on the right.
constexpr std::size_t missing = 3;

struct Place {
  Point cell;  ///< In pitches from the gap.
  float turn;  ///< 0 when the train runs to the right.
};
// In the order of the train: right along the top row, down, left through the gap, down again and
// right along the bottom row.
constexpr std::array places{Place{{-1, 2}, 0},  Place{{1, 2}, 0},    Place{{1.5F, 0.5F}, 90},
                            Place{{0, 0}, 180}, Place{{-2, 0}, 180}, Place{{-2.5F, -1.5F}, 90},
                            Place{{-1, -2}, 0}, Place{{1, -2}, 0}};

Drawing pips(int count) {
  constexpr std::array colours{
      palette::red,    palette::blue, palette::orange.darker(0.1F), palette::green.darker(),
      palette::purple, palette::ink};
  constexpr std::array pairs{Point{21, 21}, Point{-21, 21}, Point{21, 0}};
  const Drawing pip = circle(8.5F).fill(colours[count - 1]);
  // An odd count has a pip in the middle, and the rest come in opposite pairs: 5 is the middle and
  // two diagonal pairs, 6 is three pairs. The count must be 1 to 6, as it also picks the colour.
  Drawing drawing = count % 2 == 1 ? pip : Drawing{};
  for (int pair = 0; pair < count / 2; ++pair) drawing += pip.at(pairs[pair]) + pip.at(pairs[pair] * -1);
  return drawing;
}

Drawing domino(int first, int second, float turn = 0) {
  const Drawing marks =
      pips(first).at({-42, 0}) + line({0, -30}, {0, 30}).stroke(palette::edge, 3) + pips(second).at({42, 0});
  const bool upright = turn == 90;
  // The card swaps its sides instead of turning. The marks are raised by 3 after their turn, so
  // the shift is upwards whichever way the domino lies.
  return card(upright ? Size{dominoSize.height, dominoSize.width} : dominoSize)
      .with(marks.around({}).rotated(turn), {0, 3});
}

Drawing dominoNumber(std::size_t i) { return domino(joints[i], joints[i + 1], places[i].turn); }

Drawing train() {
  const auto cell = [](float x, float y) { return gap + Point{x, y} * pitch; };
  Drawing drawing = polyline({cell(-2.5F, 2), cell(1.5F, 2), cell(1.5F, 0), cell(-2.5F, 0), cell(-2.5F, -2),
                              cell(1.5F, -2)})
                        .stroke(palette::navy, pitch + 22);
  drawing += icon("locomotive", 72).at(cell(-2.5F, 2));
  for (std::size_t i = 0; i < places.size(); ++i) {
    drawing += (i == missing ? skySlot({160, 72}) : dominoNumber(i)).at(gap + places[i].cell * pitch);
  }
  return drawing;
}

/// On a yellow mat, so that it does not look like part of the train.
Drawing answer(int left, int right) {
  return tile({184, 116}, palette::yellow).with(domino(left, right).scaled(0.94F), {0, 0});
}

void draw(Sheet& sheet) {
  // The ends are swapped because the train runs to the left through the gap.
  const int left = joints[missing + 1];
  const int right = joints[missing];
  sheet.picture("level73_Puzzle-Object.png", train().around(boardCentre));
  sheet.picture("level73_Question-Mark.png", questionBadge(76));
  // From 5 and 2 this gives 5-2, 5-3, 4-2 and 6-1, so each wrong answer fails at one end or both.
  // Other joints here must keep the altered numbers within 1 to 6.
  sheet.pictures("level73_Answer-Button_main-%d.png", {answer(left, right), answer(left, right + 1),
                                                       answer(left - 1, right), answer(left + 1, right - 1)});
  sheet.hint(73, row({train() + dominoNumber(missing).at(gap), ticked(answer(left, right).scaled(1.6F))}, 50),
             "Ends that touch have the same spots.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
