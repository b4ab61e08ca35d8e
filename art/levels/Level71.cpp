// Level 71: LIMP, IDEA, MEAT and PATE read the same across and down.

#include "Classes/levels/drag/Level71Layout.h"
#include "art/kit/Kit.h"

namespace art {
namespace {

using namespace palette;
using namespace quillby::level71;

constexpr std::string_view letters = "AEIMPTLD";
constexpr Size faceSize{90, 88};

/// The two cells that take the same letter share a colour, by the number of that letter's picture.
constexpr std::array twinColours{purple, orange, red, green, blue, grey};

/// The last word is a rare one, so its clue asks for no knowledge of it.
constexpr std::array<std::string_view, side> clues{"Walk with a sore leg", "A bright thought",
                                                   "Steak, ham or beef", "Copy the last column"};

Drawing cluePicture(int word) {
  const Drawing turn = arrow({16, 22}, {-22, -16}, {.colour = purple, .width = 8, .bend = 14});
  const std::array<Drawing, side> all{icon("crutch").silhouette(brown).outlined(brown, 2.5F),
                                      icon("light-bulb"), icon("cut-of-meat"), turn.trimmed()};
  return all[word];
}

/// The font's I is a bare bar, so it is given serifs.
Drawing glyph(char sign) {
  if (sign == 'I') return Path("M0 -18 V18 M-11 18 H11 M-11 -18 H11").stroke(ink, 9);
  return text({&sign, 1}, 62);
}

Drawing letter(int picture) { return tile(faceSize, yellow, glyph(letters[picture - 1])).sized(tileSize); }

Drawing square() {
  Drawing drawing;
  for (const quillby::Cell& cell : cells) {
    if (cell.piece == cell.twin) {
      // The given letters are set in a dark mount, since they cannot be moved.
      drawing += rectangle({98, 95}, 20).fill(navy).at(cell.at + Point{0, 1});
      continue;
    }
    const Colour colour = twinColours[pictures[cell.piece - 1] - 1];
    const Path hollow = rectangle({82, 78}, 15).at(cell.at + Point{0, 2});
    drawing += hollow.fill(colour.lighter(0.6F)) + hollow.dashed(colour.darker(), 2.5F);
  }
  return drawing;
}

Drawing clueList() {
  std::vector<Drawing> lines;
  for (int word = 0; word < side; ++word) {
    const Drawing words = text(clues[word], 27);
    lines.push_back(blank({330, 40})
                        .with(cluePicture(word).fitted({36, 36}), {-142, 0})
                        .with(words, {words.size().width / 2 - 114, 0}));
  }
  return tile({656, 96}, paleBlue.lighter(0.4F)).with(grid(lines, 2, {320, 40}), {0, 4});
}

Drawing board() {
  Drawing drawing = card({476, 456}).at({517, 364}) + square() +
                    text("Same words across and down!", 30, purple.darker()).at({517, 562});
  for (int word = 0; word < side; ++word)
    drawing += cluePicture(word).fitted({48, 58}).at(cellAt(word, 0).at - Point{78, 0});
  return drawing;
}

void draw(Sheet& sheet) {
  sheet.picture("level71_Grid.png", (board() + clueList().at({531, 84})).around(boardAt));
  for (int picture = 1; picture <= static_cast<int>(letters.size()); ++picture) {
    sheet.pictures("level71_Extra Letters_%d.png", {letter(picture)}, picture);
  }
  sheet.picture("level71_Extra Letters_10.png", tile(faceSize).sized(tileSize));

  Drawing solved = board();
  for (const quillby::Cell& cell : cells) solved += letter(pictures[cell.piece - 1]).at(cell.at);
  sheet.hint(71, solved, "PATE is an old word for the top of your head.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
