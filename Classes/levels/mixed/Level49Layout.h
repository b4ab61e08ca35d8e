// Where the cards of level 49 lie, for the level and for its hint.
#pragma once

#include <array>

#include "engine/core/Geometry.h"

namespace quillby::level49 {

inline constexpr int pairCount = 4;
inline constexpr int cardCount = 2 * pairCount;

/// The cell of each picture. Pictures j and j + `pairCount` are a pair.
inline constexpr std::array<int, cardCount> CardLayoutTable{0, 1, 2, 6, 7, 3, 5, 4};

/// Cells run in reading order, in two rows.
constexpr engine::Point cellPoint(int cell) {
  return {250 + 180 * static_cast<float>(cell % pairCount), cell < pairCount ? 450.0F : 250.0F};
}

}  // namespace quillby::level49
