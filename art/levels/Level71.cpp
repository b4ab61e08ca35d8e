// Level 71: LIMP, IDEA, MEAT and PATE read the same across and down.

#include "Classes/levels/drag/Level71Layout.h"
#include "art/kit/Kit.h"

namespace art {
namespace {

using namespace palette;
using namespace quillby::level71;

constexpr std::string_view letters = "AEIMPTLD";
constexpr std::array colours{red.lighter(0.15F), green.darker(0.08F),  yellow, purple,
                             pink.darker(0.12F), orange.darker(0.14F), navy,   navy};
constexpr Size faceSize{90, 88};

struct Clue {
  std::string_view icon;
  std::string_view words;
};

constexpr std::array<Clue, side> clues{{{"crutch", "Walk with a sore leg"},
                                        {"light-bulb", "A bright thought"},
                                        {"cut-of-meat", "Steak, ham or beef"},
                                        {"man-bald", "Top of the head"}}};

Drawing letter(int picture) {
  return wordTile(faceSize, letters.substr(picture - 1, 1), colours[picture - 1], 62).sized(tileSize);
}

/// The cells, with each word's picture before its row and above its column.
Drawing square() {
  Drawing drawing;
  for (const quillby::Cell& cell : cells) drawing += slot({88, 86}).at(cell.at);
  for (int i = 0; i < side; ++i) {
    const Drawing picture = icon(clues[i].icon, 48);
    drawing += picture.at(cellAt(i, 0).at - Point{77, 0}) + picture.at(cellAt(0, i).at + Point{0, 73});
  }
  return drawing;
}

Drawing clueList() {
  std::vector<Drawing> lines;
  for (const Clue& clue : clues) {
    const Drawing words = text(clue.words, 19);
    lines.push_back(
        blank({216, 32}).with(icon(clue.icon, 28), {-92, 0}).with(words, {words.size().width / 2 - 72, 0}));
  }
  return rectangle({452, 80}, 14).fill(paleBlue.lighter(0.35F)).with(grid(lines, 2, {226, 36}));
}

void draw(Sheet& sheet) {
  const Drawing board = card({476, 544}).at({514, 320}) + square() + clueList().at({514, 108});
  sheet.picture("level71_Grid.png", board.around(boardAt));
  for (int picture = 1; picture <= static_cast<int>(letters.size()); ++picture) {
    sheet.pictures("level71_Extra Letters_%d.png", {letter(picture)}, picture);
  }
  sheet.picture("level71_Extra Letters_10.png", tile(faceSize).sized(tileSize));

  Drawing solved = card({476, 456}).at({514, 366}) + square();
  for (const quillby::Cell& cell : cells) solved += letter(pictures[cell.piece - 1]).at(cell.at);
  sheet.hint(71, solved, "The same four words go across and down.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
