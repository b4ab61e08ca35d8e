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
  for (std::size_t k = 0; k < gridNumbers.size(); ++k) all += tile(blockSize, white).at(cellPoints[k]);
  const Path socket = rectangle({102, 102}, 20).at(cellPoints.back());
  return all + socket.fill(purple.darker(0.55F)) + socket.dashed(white, 4);
}

Drawing figure(int number) { return text(std::to_string(number), 62).moved({0, 4}).around({}); }
Drawing candidate(int number, Colour colour) {
  return wordTile(blockSize, std::to_string(number), colour, 62);
}

Drawing hand() { return icon("backhand-index-pointing-up", 62).outlined(ink, 2.5F); }

/// It starts from no number in particular, so that it favours none.
Drawing dragCue() {
  const float x = cellPoints.back().x;
  return arrow({x, 96}, {x, 158}, {.width = 11, .outline = ink}) +
         card({400, 66}, row({hand().scaled(0.7F), text("Drag a number here", 34)}, 12))
             .at({boardCentre.x, 72});
}

Drawing solved() {
  Drawing all = board();
  for (std::size_t k = 0; k < gridNumbers.size(); ++k) all += figure(gridNumbers[k]).at(cellPoints[k]);
  const std::string amount = std::to_string(step);
  all += wordTile({126, 76}, "÷ " + amount, yellow, 62).at({442, 600}) +
         wordTile({126, 76}, "+ " + amount, yellow, 62).at({582, 600});
  all += card({400, 210}, column({text("35 ÷ 5 = 7", 70), text("7 + 5 = 12", 70)}, 10)).at({970, 440});
  return all + arrow({900, 201}, {670, 201}, {.width = 11, .outline = ink}) +
         candidate(candidateNumbers[0], yellow).at({960, 201}) + hand().scaled(1.3F).at({1006, 142});
}

void draw(Sheet& sheet) {
  sheet.picture("L26_Frame-Background.png", (board() + dragCue()).around(boardCentre));
  // The board carries the blocks, since its last cell is a socket instead.
  sheet.picture("L26_Empty-Block.png", blank(blockSize));
  sheet.picture("L26_Number-background.png", tray({136, 140}).moved({0, -3}).around({}));
  for (const int number : gridNumbers)
    sheet.picture("L26_" + std::to_string(number) + ".png", figure(number));

  std::vector<Drawing> placed;
  for (const int number : candidateNumbers) {
    sheet.picture("L26_A" + std::to_string(number) + ".png", candidate(number, yellow));
    placed.push_back(candidate(number, yellow.lighter(0.4F)));
  }
  sheet.pictures("level26_ans_%d.png", placed);
  sheet.hint(26, solved(), "Divide by 5, add 5. Drag 12 into the gap.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
