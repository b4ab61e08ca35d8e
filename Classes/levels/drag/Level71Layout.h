#pragma once

#include <array>

#include "Classes/levels/drag/Cell.h"

namespace quillby::level71 {

inline constexpr engine::Point boardAt{537, 343};
inline constexpr int side = 4;

/// The boxes of neighbouring tiles overlap by 8 units.
inline constexpr engine::Size tileSize{106, 103};
inline constexpr engine::Size pitch{tileSize.width - 8, tileSize.height - 8};

/// The number of each tile's picture. Tiles, like cells, are numbered in the solved square's reading order.
inline constexpr std::array pictures{7, 3, 4, 5, 3, 8, 2, 1, 4, 2, 1, 6, 5, 1, 6, 2};

/// A cell takes its own tile or the one mirrored across the diagonal, which shows the same letter.
constexpr Cell cellAt(int row, int column) {
  return {
      .at = {390 + pitch.width * static_cast<float>(column), 485 - pitch.height * static_cast<float>(row)},
      .piece = row * side + column + 1,
      .twin = column * side + row + 1};
}

inline constexpr auto cells = [] {
  std::array<Cell, pictures.size()> all;
  for (int i = 0; i < side * side; ++i) all[i] = cellAt(i / side, i % side);
  return all;
}();

// clang-format off
/// The tiles of the diagonal start on their cells.
inline constexpr std::array<engine::Point, cells.size()> homePoints{{
    cellAt(0, 0).at, {95, 240}, {940, 490}, {825, 365},
    {220, 240}, cellAt(1, 1).at, {95, 365}, {95, 490},
    {825, 490}, {220, 365}, cellAt(2, 2).at, {825, 240},
    {940, 365}, {220, 490}, {940, 240}, cellAt(3, 3).at,
}};
// clang-format on

}  // namespace quillby::level71
