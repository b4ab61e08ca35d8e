#pragma once

#include <string>
#include <vector>

#include "art/kit/Cards.h"

namespace art {

/// A card for each number, all of one size and in one size of type.
inline std::vector<Drawing> numberAnswers(const std::vector<int>& numbers, Size size = {170, 160}) {
  std::vector<Drawing> cards;
  for (const int number : numbers)
    cards.push_back(wordCard(size, std::to_string(number), size.height * 0.58F));
  return cards;
}

}  // namespace art
