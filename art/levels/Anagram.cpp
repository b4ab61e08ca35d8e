/*
 * Draws the jumbled letters as a row of cards above the solved word's tiles, with a thread curving
 * from each letter down to its place.
 */
#include "art/levels/Anagram.h"

#include <algorithm>
#include <stdexcept>

#include "art/kit/Kit.h"

namespace art {

Drawing unscrambled(std::string_view jumble, std::string_view word) {
  if (!std::ranges::is_permutation(jumble, word)) throw std::invalid_argument("not an anagram");

  const auto place = [](std::size_t index, float y) { return Point{62 * static_cast<float>(index), y}; };
  // Blanking each letter once it is used sends repeats to different places: for "gge" and "egg"
  // the targets are 1, 2 and 0. The permutation check ensures that `find` succeeds.
  std::string unclaimed(word);
  Drawing threads;
  Drawing letters;
  for (std::size_t index = 0; index < jumble.size(); ++index) {
    const std::string_view letter = jumble.substr(index, 1);
    const std::size_t target = unclaimed.find(letter);
    unclaimed[target] = ' ';
    const Point from = place(index, 170);
    const Point to = place(target, 0);
    const Point slack{0, 110};
    threads += Path().moveTo(from).curveTo(from - slack, to + slack, to).stroke(palette::paleBlue, 3);
    letters +=
        wordCard({56, 64}, letter, 40).at(from) + wordTile({56, 64}, letter, palette::yellow, 40).at(to);
  }
  return threads + letters;
}

}  // namespace art
