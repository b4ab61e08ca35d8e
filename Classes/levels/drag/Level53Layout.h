/*
 * Lays out five cells and eight pieces. Pieces 2 and 6 are twins that may swap between two cells;
 * 3, 5 and 8 belong in none.
 */
#pragma once

#include <array>

#include "Classes/levels/drag/Cell.h"

namespace quillby::level53 {

inline constexpr engine::Point boardAt{540, 436};
inline constexpr engine::Point trayAt{513, 174};

inline constexpr std::array<Cell, 5> cells{
    {{{403, 440}, 2, 6}, {{673, 572}, 4}, {{672, 440}, 2, 6}, {{538, 309}, 1}, {{538, 440}, 7}}};

inline constexpr std::array<engine::Point, 8> homePoints{
    {{156, 177}, {256, 177}, {356, 177}, {456, 177}, {556, 177}, {656, 177}, {756, 177}, {856, 177}}};

}  // namespace quillby::level53
