// Level 97: the two numbers on each line add up to the one in the middle.

#include <array>

#include "art/kit/Kit.h"
#include "art/levels/NumberAnswers.h"

namespace art {
namespace {

constexpr Point boardCentre{536, 349};
constexpr Point middle{533, 350};

constexpr int sum = 12;
constexpr std::array firstOfPair{4, 10, 7, 9};
constexpr std::array colours{palette::red, palette::orange, palette::green, palette::purple};

/// A wheel of eight numbers. Those opposite each other have one colour, and add up to its hub.
Drawing wheel() {
  Drawing drawing = card({480, 490}).at(middle - Point{0, 3});
  for (int pair = 0; pair < 4; ++pair) {
    const Point reach = polar(178, 45.0F * static_cast<float>(pair));
    const Colour colour = colours[pair];
    drawing += line(middle + reach, middle - reach).stroke(colour.lighter(0.45F), 14);
    drawing +=
        disc(104, colour, text(std::to_string(firstOfPair[pair]), 58, palette::white)).at(middle + reach);
    drawing += disc(104, colour, text(std::to_string(sum - firstOfPair[pair]), 58, palette::white))
                   .at(middle - reach);
  }
  return drawing;
}

void draw(Sheet& sheet) {
  sheet.picture("level97_Main-puzzle.png", wheel().around(boardCentre));
  sheet.picture("level97_Question-Mark.png", questionBadge(120));
  sheet.pictures("level97_Answer-Button-%d.png", numberAnswers({sum - 2, sum + 2, sum, sum - 1}));
  sheet.hint(97, wheel() + disc(120, palette::yellow, text(std::to_string(sum), 68)).at(middle),
             "Numbers of one colour add up to 12.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
