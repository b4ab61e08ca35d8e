// Three sums across and three down, some of whose numbers are loose blocks.
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "Classes/levels/drag/Cell.h"
#include "art/kit/Drawing.h"

namespace art {

/// Everything is drawn in screen coordinates.
struct NumberCross {
  std::array<float, 3> columns;
  std::array<float, 3> rows;
  std::array<std::string_view, 3> signs;  ///< Of each row, and of the column with the same number.
  std::array<int, 4> printed;             ///< The numbers that are given, in reading order.
  std::array<int, 8> blocks;
  std::span<const quillby::Cell> cells;
  Size tileSize;
  Colour printedColour;
  Colour blockColour;
  Colour signColour;

  /// The signs and the given numbers, with `gap` on each empty cell.
  Drawing sums(const Drawing& gap) const;
  std::vector<Drawing> blockPictures() const;
  /// The right block on each cell.
  Drawing answers() const;
};

}  // namespace art
