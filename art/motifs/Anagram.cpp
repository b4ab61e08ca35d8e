/*
 * Draws an anagram as two rows of letter tiles with an arrow pointing down from the jumble to the
 * word.
 */
#include "art/motifs/Anagram.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "art/kit/Kit.h"

namespace art {

Drawing unscrambled(std::string_view jumble, std::string_view word) {
  // Beyond rejecting bad input, this ensures that the `find` below meets each letter of the jumble
  // in the word.
  if (!std::ranges::is_permutation(jumble, word)) throw std::invalid_argument("not an anagram");

  using namespace palette;
  constexpr std::array colours{yellow, pink, green, orange, paleBlue, purple, cream, red};
  // Equal letters have equal colours.
  const auto spelt = [&](std::string_view letters) {
    std::vector<Drawing> tiles;
    for (const char letter : letters) {
      // The colour comes from the first place of the letter in `word`: in "noon" both n take
      // colour 0 and both o colour 1. From the ninth place on, the colours start again.
      tiles.push_back(
          tile({56, 68}, colours[word.find(letter) % colours.size()].lighter(0.25F), text({&letter, 1}, 42)));
    }
    return row(tiles, 6);
  };
  return column({spelt(jumble), arrow({}, {0, -64}), spelt(word)}, 18);
}

}  // namespace art
