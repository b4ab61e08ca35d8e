// Level 90: the answers float on balloons, and the hint marks each F of the sentence.

#include <algorithm>
#include <utility>

#include "Classes/levels/choice_tagged/Level90Layout.h"
#include "art/kit/Kit.h"

namespace art {
namespace {

// Taken from the game's own layout, so that the marks and the count follow the sentence the player
// sees.
constexpr std::string_view sentence = quillby::level90::sentence;

// Capitals and small letters both count, for the highlighting as well as for the answer.
bool isF(char letter) { return letter == 'F' || letter == 'f'; }

Drawing marked(char letter) {
  // A space becomes an empty box 12 wide; without it the words would run together.
  if (letter == ' ') return blank({12, 1});
  const std::string glyph(1, letter);
  return isF(letter) ? wordTile({30, 52}, glyph, palette::yellow, 40) : text(glyph, 40, palette::white);
}

Drawing markedSentence() {
  std::vector<Drawing> lines;
  std::vector<Drawing> letters;
  // A line is stored only when its newline is met, so one is added at the end. Without it the last
  // line would be lost.
  for (const char letter : std::string(sentence) + '\n') {
    if (letter == '\n') {
      // The exchange hands over the finished letters and leaves an empty list for the next line.
      lines.push_back(row(std::exchange(letters, {}), 2));
    } else {
      letters.push_back(marked(letter));
    }
  }
  return column(lines, 8);
}

Drawing balloon(std::ptrdiff_t number, Colour colour) {
  const Path skin(
      "M0 -72 C44 -62 78 -20 78 24 C78 72 42 100 0 100 C-42 100 -78 72 -78 24 C-78 -20 -44 -62 0 -72 Z");
  // The string and the knot are painted first, so the skin overlaps the top of the knot.
  return Path("M0 -80 Q-14 -94 0 -104 Q12 -114 2 -126").stroke(palette::white, 3) +
         polygon({{0, -64}, {12, -84}, {-12, -84}}, 3).fill(colour.darker()) +
         skin.fill(downwards(colour.lighter(0.2F), colour), colour.darker(), 3) +
         Path("M-58 42 Q-52 70 -26 80").stroke(palette::white.withAlpha(0.7F), 9) +
         text(std::to_string(number), 92).at({0, 18});
}

void draw(Sheet& sheet) {
  // The number is counted, not typed in. With six Fs the buttons show 3, 7, 5 and 6. The hint's
  // text does state 6, so it must be edited if the sentence changes.
  const std::ptrdiff_t count = std::ranges::count_if(sentence, isF);
  const Drawing right = balloon(count, palette::orange);
  sheet.picture("L90_Answer-Button-1.png", balloon(count - 3, palette::yellow));
  sheet.picture("L90_Answer-Button-2.png", balloon(count + 1, palette::pink));
  sheet.picture("L90_ANswer-Button-3.png", balloon(count - 1, palette::green));
  sheet.picture("L90_Answer-Button-4.png", right);
  // The right balloon is reused at three quarters of its size below the marked sentence.
  sheet.hint(90, column({markedSentence(), ticked(right.scaled(0.75F))}, 14),
             "There are 6. Do not skip the little word \"of\"!");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
