/*
 * Draws a board of four coloured plates with numbered picture cards below, and the answers to it.
 * The index of a clue picks both colour and number, so that plate and card match.
 */
#include "art/motifs/WordClues.h"

#include "art/kit/Kit.h"

namespace art {
namespace {

using namespace palette;

constexpr Point boardPoint{475, 312};
// One colour for each of the four clues; an index above 3 would read past the end.
constexpr std::array colours{purple, rgb(0xF0648F), rgb(0x12A89E), rgb(0xF08A24)};

Drawing numberedCard(std::size_t index, const Drawing& picture) {
  const Drawing face = rectangle({164, 146}, 12).fill(cream).with(picture.fitted({122, 122}), {4, -2});
  const Drawing number =
      circle(24).fill(colours[index], white, 3).with(text(std::to_string(index + 1), 36, white));
  return tile({188, 180}, colours[index], face).with(number, {-74, 70});
}

}  // namespace

Colour plateColour(std::size_t index) { return colours[index]; }

Drawing clueBoard(const WordClues& clues) {
  std::vector<Drawing> plates;
  std::vector<Drawing> cards;
  for (std::size_t i = 0; i < clues.size(); ++i) {
    plates.push_back(tile({404, 84}, colours[i]));
    cards.push_back(numberedCard(i, clues[i].picture));
  }
  return (grid(plates, 2, {432, 92}).at({475, 473}) + row(cards, 22).at({475, 152})).around(boardPoint);
}

Drawing clueAnswers(const WordClues& clues) {
  std::vector<Drawing> answers;
  for (const WordClue& clue : clues) {
    // The number of answers finished so far is the index of this clue, so the push has to stay
    // last.
    std::vector<Drawing> parts{numberedCard(answers.size(), clue.picture)};
    // The word gets a line of its own only where it differs from what is typed.
    if (clue.word != clue.typed) parts.push_back(blank({188, 50}).with(outlinedText(clue.word, 46)));
    parts.push_back(wordTile({160, 80}, clue.typed, yellow, 56));
    answers.push_back(column(parts, 14));
  }
  return row(answers, 20);
}

}  // namespace art
