// Level 26: along each row a number is divided by five, and then five is added.

#include "Classes/levels/drag/Level26Layout.h"
#include "art/kit/Kit.h"

namespace art {
namespace {

using namespace palette;
using namespace quillby::level26;

constexpr int step = 5;
static_assert(gridNumbers[2] == gridNumbers[1] + step && gridNumbers[5] == gridNumbers[4] + step &&
              candidateNumbers[0] == gridNumbers[7] + step);

constexpr std::array rowColours{pink, teal, purple};
constexpr Size blockSize{104, 104};

/// Each row lies on a band with arrows, to show that the rule runs across and not down.
Drawing board() {
  Drawing all = card({436, 434}).at(boardCentre - Point{0, 4});
  for (int row = 0; row < 3; ++row) {
    const Point middle = cellPoints[3 * row + 1];
    all += rectangle({408, 124}, 24).fill(rowColours[row]).at(middle);
    for (const float side : {-70.0F, 70.0F}) {
      all += arrow({-11, 0}, {15, 0}, {.colour = white, .width = 5}).at(middle + Point{side, 2});
    }
  }
  return all;
}

Drawing block() { return tile(blockSize, white); }
Drawing figure(int number) { return text(std::to_string(number), 62).moved({0, 4}).around({}); }
Drawing candidate(int number, Colour colour) {
  return wordTile(blockSize, std::to_string(number), colour, 62);
}

Drawing solved() {
  Drawing all = board();
  for (std::size_t k = 0; k < gridNumbers.size(); ++k)
    all += block().with(figure(gridNumbers[k])).at(cellPoints[k]);
  all += candidate(candidateNumbers[0], yellow).at(cellPoints.back());
  for (int row = 0; row < 3; ++row) {
    const int middle = gridNumbers[3 * row + 1];
    const std::string sum =
        std::to_string(middle) + " + " + std::to_string(step) + " = " + std::to_string(middle + step);
    all += outlinedText(sum, 62, row == 2 ? yellow : white).at({900, cellPoints[3 * row].y});
  }
  return all;
}

void draw(Sheet& sheet) {
  sheet.picture("L26_Frame-Background.png", board().around(boardCentre));
  sheet.picture("L26_Empty-Block.png", block());
  sheet.picture("L26_Number-background.png", tray({136, 140}).moved({0, -3}).around({}));
  for (const int number : gridNumbers)
    sheet.picture("L26_" + std::to_string(number) + ".png", figure(number));

  std::vector<Drawing> placed;
  for (const int number : candidateNumbers) {
    sheet.picture("L26_A" + std::to_string(number) + ".png", candidate(number, yellow));
    placed.push_back(candidate(number, yellow.lighter(0.4F)));
  }
  sheet.pictures("level26_ans_%d.png", placed);
  sheet.hint(26, solved(), "Add 5 to the number in the middle.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
