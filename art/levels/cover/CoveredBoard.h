#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "art/kit/Drawing.h"

namespace art {

/// A shape on a chequered board, whose area is to be counted.
struct CoveredBoard {
  /// From the top down. '#' is a covered block, and 'a', 'b', 'c', 'd' are the halves ◢ ◣ ◥ ◤.
  std::vector<std::string_view> rows;
  float side = 60;  ///< Of one block.
  Colour colour;

  /// How many blocks the shape covers, two halves making one.
  int area() const;

  /// The board with the shape on it, centred on the origin.
  Drawing picture() const;

  /// What to lay over the picture to count the shape: numbers, which each pair of halves shares.
  Drawing counting() const;

  /// An answer that is off by `error`.
  Drawing answer(int error) const;

  /// The four answers around the board, in the game's order.
  std::vector<Drawing> answers(std::array<int, 4> errors) const;
};

}  // namespace art
