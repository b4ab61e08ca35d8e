// Level 97: the numbers on opposite petals of a flower add up to the one in its middle.

#include <fmt/format.h>

#include <array>

#include "art/kit/Kit.h"
#include "art/motifs/NumberAnswers.h"

namespace art {
namespace {

constexpr Point boardCentre{536, 349};
constexpr Point middle{533, 350};

constexpr int sum = 12;
// The number on one petal of a pair. Its opposite gets what is missing to sum, so 4, 10, 7 and 9
// face 8, 2, 5 and 3. The same index picks the pair's colour, so this and colours must stay
// equally long.
constexpr std::array firstOfPair{4, 10, 7, 9};
constexpr std::array colours{palette::red, palette::orange, palette::blue, palette::purple};

// The outline points straight up from the origin and is turned about it, while the number is only
// placed by angle and so stays upright. The move to middle has to come last, as the turning is
// about the origin.
Drawing petal(int number, Colour colour, float angle) {
  const Path outline("M0 40 C-30 80 -62 130 -56 176 C-48 240 48 240 56 176 C62 130 30 80 0 40 Z");
  return (outline.transformed(Transform::turning(angle, {})).fill(colour, colour.darker(), 3) +
          circle(41).fill(palette::white).with(text(std::to_string(number), 54)).at(polar(168, angle)))
      .moved(middle);
}

/// Petals opposite each other have one colour.
Drawing bloom() {
  Drawing drawing = tile({490, 500}, rgb(0xE3F6D5)).at(middle - Point{0, 4}) +
                    icon("honeybee", 56).at(middle + Point{200, 204}) +
                    icon("lady-beetle", 46).rotated(40).at(middle - Point{202, 200});
  for (int pair = 0; pair < 4; ++pair) {
    // Steps of 45 degrees put the first petals at 0, 45, 90 and 135, and the half turn added for
    // their partners fills 180 to 315.
    const float angle = 45.0F * static_cast<float>(pair);
    drawing += petal(firstOfPair[pair], colours[pair], angle) +
               petal(sum - firstOfPair[pair], colours[pair], angle + 180);
  }
  // Drawn last, over the inner ends of the petals, and left empty for the hint to put the sum
  // there.
  return drawing + circle(72).fill(palette::white).at(middle);
}

Drawing workedSums() {
  std::vector<Drawing> lines;
  for (std::size_t pair = 0; pair < colours.size(); ++pair) {
    const int first = firstOfPair[pair];
    lines.push_back(
        wordTile({340, 104}, fmt::format("{} + {} = {}", first, sum - first, sum), colours[pair], 56));
  }
  return column(lines, 20);
}

void draw(Sheet& sheet) {
  sheet.picture("level97_Main-puzzle.png", bloom().around(boardCentre));
  sheet.picture("level97_Question-Mark.png", questionBadge(120));
  // 10, 14, 12 and 11, so the third is right.
  sheet.pictures("level97_Answer-Button-%d.png", numberAnswers({sum - 2, sum + 2, sum, sum - 1}));
  // The 12 in the words is written out, so it must be changed together with sum.
  sheet.hint(
      97,
      row({bloom() + disc(120, palette::yellow, text(std::to_string(sum), 68)).at(middle), workedSums()}, 50),
      "Numbers of one colour add up to 12.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
