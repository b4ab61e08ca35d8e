/*
 * Lays out a three by three board and nine pieces with none to spare. Pieces 3 and 5 are twins, so
 * they may trade the two outer cells of the middle row.
 */
#pragma once

#include <array>

#include "Classes/levels/drag/Cell.h"

namespace quillby::level69 {

inline constexpr engine::Point boardAt{546, 517};
// Level with the top row and one column step to its left: 439 - 334 = 105, as 544 - 439.
inline constexpr engine::Point catAt{334, 627};
// Beside the last cell, 751 - 649 = 102 units to its right, about one column step.
inline constexpr engine::Point mouseAt{751, 418};

// clang-format off
/// In reading order.
inline constexpr std::array<Cell, 9> cells{{
    {{439, 627}, 8}, {{544, 627}, 1}, {{652, 627}, 2},
    {{438, 523}, 3, 5}, {{543, 522}, 7}, {{650, 523}, 5, 3},
    {{438, 418}, 6}, {{544, 417}, 9}, {{649, 416}, 4},
}};
// clang-format on

inline constexpr std::array<engine::Point, 9> homePoints{{{298, 280},
                                                          {448, 280},
                                                          {596, 280},
                                                          {737, 280},
                                                          {884, 280},
                                                          {372, 150},
                                                          {537, 150},
                                                          {693, 150},
                                                          {842, 150}}};

}  // namespace quillby::level69
