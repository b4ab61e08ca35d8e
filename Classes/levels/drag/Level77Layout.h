// Where things stand in level 77, for the level and for its pictures.
#pragma once

#include <array>

#include "engine/core/Geometry.h"

namespace quillby::level77 {

inline constexpr engine::Point shadowPanelAt{732, 368};

/// The cell of each flower's shadow.
inline constexpr std::array FlowerShadowTable{11, 14, 7, 8, 15, 10, 13, 4, 12, 2, 6, 1, 3, 9, 5};

/// Cells are numbered from 1 in reading order, three to a row.
constexpr engine::Point flowerCell(int cell) {
  const int column = (cell - 1) % 3;
  const int row = (cell - 1) / 3;
  return {static_cast<float>(130 + 135 * column), static_cast<float>(585 - 110 * row)};
}

constexpr engine::Point shadowCell(int cell) { return flowerCell(cell) + engine::Point{460, 0}; }

}  // namespace quillby::level77
