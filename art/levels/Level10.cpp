// Level 10: a grid of letters that hides seven words, and the list of them.

#include <cctype>

#include "Classes/levels/mixed/Level10Layout.h"
#include "art/kit/Kit.h"

namespace art {
namespace {

using namespace palette;
using namespace quillby::level10;

constexpr Point lowestLeft{186, 139};
constexpr Point pitch{46.8F, 40.4F};

/// From the top row down; the words are laid over it. It has none of their first letters, so that it can
/// spell no word a second time and sends no finger on a false start.
constexpr std::array<std::string_view, 12> filler{"SYNKDWVGOF", "TOYFGVZUWS", "VDJKVSVODK", "VWUVGVFYZN",
                                                  "VZVDVUKWVG", "VVJVVTSVOD", "VZVVYPVGWV", "OVVKSVDZVT",
                                                  "VVWFVJVVUS", "VGDVOKVYNW", "TZVSWVJDOG", "WVVVVVKSUN"};

Point cellPoint(int row, int column) {
  return lowestLeft + Point{pitch.x * static_cast<float>(column), pitch.y * static_cast<float>(11 - row)};
}

char capital(char letter) { return static_cast<char>(std::toupper(letter)); }

/// The letter of a word that lies on `cell`, or else `otherwise`.
char letterOn(Point cell, char otherwise) {
  for (const Word& word : words) {
    for (std::size_t i = 0; i < word.text.size(); ++i) {
      if (engine::fuzzyEqual(word.letterPoints[i], cell, pitch.y / 4)) return capital(word.text[i]);
    }
  }
  return otherwise;
}

/// The grid on its card, with `marks` beneath the letters.
Drawing letterGrid(const Drawing& marks = {}) {
  Drawing board = card({500, 524}).at({396.6F, 356});
  Drawing letters;
  for (int row = 0; row < std::ssize(filler); ++row) {
    for (int column = 0; column < std::ssize(filler[row]); ++column) {
      const Point cell = cellPoint(row, column);
      const char letter = letterOn(cell, filler[row][column]);
      letters += text({&letter, 1}, 30).at(cell);
    }
  }
  return board + marks + letters;
}

Point lastPoint(const Word& word) { return word.letterPoints[word.text.size() - 1]; }

/// A badge with an arrow that points the way the word runs.
Drawing direction(const Word& word) {
  const Point way = lastPoint(word) - word.letterPoints[0];
  const Point half = way * (12.5F / engine::distance(way, {}));
  return circle(19).fill(teal).with(arrow(half * -1, half, {.colour = white, .width = 4}));
}

std::string capitals(const Word& word) {
  std::string letters(word.text);
  for (char& letter : letters) letter = capital(letter);
  return letters;
}

Drawing wordList() {
  Drawing drawing = card({290, 464}).at({listX - 8, 386});
  drawing += tile({262, 62}, purple,
                  row({icon("magnifying-glass-tilted-left", 38), text("Find us!", 34, white)}, 12))
                 .at({listX - 8, 575});
  for (const Word& word : words) {
    drawing +=
        text(capitals(word), 34).at({listX, word.listY}) + direction(word).at({listX - 118, word.listY});
  }
  const Drawing advice = row({icon("backhand-index-pointing-up", 32), text("Slide along a word", 25)}, 8);
  return drawing + card({290, 54}, advice).at({listX - 8, 121});
}

/// The band over a found word. The game narrows it by a different amount for each; its ends are round at
/// about the mean.
Drawing band() {
  return rectangle({340, 29}, 14.5F).fill(green.withAlpha(0.36F)).scaled(1 / 0.68F, 1 / ringScaleY);
}

/// Each word highlighted in a colour of its own, with its first letter ringed.
Drawing solvedGrid() {
  constexpr std::array colours{yellow, pink, green, orange, blue, teal, purple};
  Drawing marks;
  std::vector<Drawing> list;
  for (const Word& word : words) {
    const Colour colour = colours[list.size()].lighter(0.35F);
    marks += line(word.letterPoints[0], lastPoint(word)).stroke(colour, 38);
    marks += circle(21).at(word.letterPoints[0]).fill(white, red, 5);
    list.push_back(tile({260, 64}, colour, text(capitals(word), 40)));
  }
  return row({letterGrid(marks), column(list, 12)}, 40);
}

void draw(Sheet& sheet) {
  sheet.picture("Level10_Bg.png", (letterGrid() + wordList()).around(pictureCentre));
  sheet.picture(
      "Level10_Liner.png",
      rectangle({176, 6}, 3).fill(red.withAlpha(0.85F)).scaled(1 / strikeScale.x, 1 / strikeScale.y));
  sheet.picture("Level10_Ring.png", band());
  sheet.hint(10, solvedGrid(), "Start on a ringed letter and slide along.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
