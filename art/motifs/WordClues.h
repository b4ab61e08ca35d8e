// The board of the levels in which four words are typed.
#pragma once

#include <array>
#include <string_view>

#include "art/kit/Colour.h"
#include "art/kit/Drawing.h"

namespace art {

struct WordClue {
  Drawing picture;
  std::string_view word;
  std::string_view typed;  ///< What goes into its boxes.
};

using WordClues = std::array<WordClue, 4>;

/// The colour of the plate under a word, counted from 0.
Colour plateColour(std::size_t index);
/// A coloured plate for each word to stand on, and below the buttons its picture in the same colour.
Drawing clueBoard(const WordClues& clues);
/// Each picture with its word, above what is to be typed.
Drawing clueAnswers(const WordClues& clues);

}  // namespace art
