// Level 67: a machine that doubles every number.

#include <array>

#include "art/kit/Kit.h"
#include "art/motifs/NumberAnswers.h"

namespace art {
namespace {

// Draws a machine with four belts running through it, each taking a number in on the left and
// giving its double out on the right. The numbers that go in are listed once, and output() works
// out the rest for the picture, the answers and the hint. The bottom belt comes first in the list
// and has no number on its right; the hint puts the ticked answer there.
constexpr Point boardCentre{533, 334};
constexpr Point gap{703, 173};
constexpr float middle = 510;
// Numbers go in and come out at the same distance from the machine's middle: 510 - 193 = 317 on
// the left and 703, the gap, on the right.
constexpr float reach = gap.x - middle;
constexpr float pitch = 98;

constexpr std::array inputs{7, 3, 5, 2};  ///< From the bottom belt up.
constexpr std::array colours{palette::red, palette::green, palette::purple, palette::blue};

constexpr int output(int input) { return 2 * input; }

Drawing ball(int number, Colour colour) {
  return disc(76, colour, text(std::to_string(number), 48, palette::white));
}

Drawing belt() {
  Drawing drawing = rectangle({490, 14}, 7).fill(palette::ink.lighter(0.2F));
  // Nineteen rollers 26 apart reach 234 to either side, which keeps them inside the belt's half
  // width of 245.
  for (int roller = -9; roller <= 9; ++roller)
    drawing += circle(3.5F).fill(palette::white).at({26.0F * static_cast<float>(roller), 0});
  return drawing;
}

/// A robot whose body the belts run through.
Drawing machine() {
  Drawing drawing =
      tile({160, 404}, palette::teal).at({middle, 316}) + icon("robot", 84).standingOn({middle, 500});
  // One window with gears for each belt, at the same heights as in factory(), so this 4 has to
  // match the number of inputs.
  for (int i = 0; i < 4; ++i) {
    const Point at{middle, gap.y + pitch * static_cast<float>(i)};
    drawing += rectangle({124, 72}, 16).fill(palette::teal.darker(0.55F)).at(at);
    drawing += recolouredIcon("gear", 54, palette::yellow).at(at + Point{-20, 0});
    drawing += recolouredIcon("gear", 40, palette::orange).at(at + Point{26, -6});
  }
  return drawing;
}

Drawing factory() {
  Drawing drawing = card({540, 512}).at({middle, 338});
  drawing += text("IN", 38).at({middle - reach, 548}) + text("OUT", 38).at({middle + reach, 548});
  Point at{middle, gap.y};
  for (std::size_t i = 0; i < inputs.size(); ++i, at.y += pitch) {
    // A belt lies 43 below the row's middle and is 14 thick, so its top is at -36, where a ball of
    // radius 38 rests on it.
    drawing += belt().at(at - Point{0, 43}) + ball(inputs[i], colours[i]).at(at - Point{reach, 0});
    // The first row is skipped because its result is the question; the others show 6, 10 and 4.
    if (i > 0) drawing += ball(output(inputs[i]), colours[i]).at(at + Point{reach, 0});
    for (const float x : {-118.0F, 118.0F})
      drawing += arrow({}, {48, 0}, {.colour = palette::orange, .width = 8}).at(at + Point{x, 0});
  }
  // The machine is added last and hides the middle of the belts, so they seem to run through it.
  return drawing + machine();
}

void draw(Sheet& sheet) {
  const int answer = output(inputs.front());
  sheet.picture("level67_Puzzle-Frame.png", factory().around(boardCentre));
  sheet.picture("level67_Question-Mark.png", questionBadge(76));
  // For an input of 7 the choices are 9, 14, 12 and 16.
  sheet.pictures("level67_Number-Button-%d.png",
                 numberAnswers({answer - 5, answer, answer - 2, answer + 2}, {160, 160}));
  sheet.hint(67, factory() + ticked(ball(answer, colours.front())).at(gap),
             "The machine doubles: 7 + 7 = 14.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
