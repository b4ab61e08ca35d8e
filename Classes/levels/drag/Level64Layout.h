/*
 * Lays out five cells and eight pieces. Pieces 1 and 7 are twins that may swap between the last
 * two cells; 2, 3 and 4 belong in none.
 */
#pragma once

#include <array>

#include "Classes/levels/drag/Cell.h"

namespace quillby::level64 {

inline constexpr engine::Point boardAt{514, 400};
inline constexpr engine::Point trayAt{527, 136};

inline constexpr std::array<Cell, 5> cells{
    {{{647, 537}, 5}, {{377, 402}, 8}, {{512, 402}, 6}, {{648, 402}, 1, 7}, {{512, 272}, 1, 7}}};

inline constexpr std::array<engine::Point, 8> homePoints{
    {{132, 142}, {242, 142}, {352, 142}, {462, 142}, {572, 142}, {682, 142}, {792, 142}, {902, 142}}};

}  // namespace quillby::level64
