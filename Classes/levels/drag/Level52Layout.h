/*
 * Lays out five cells for five pieces. Pieces 2 and 5 both show shape 2, so either may fill the
 * cells at {437, 460} and {627, 265}.
 */
#pragma once

#include <array>

#include "Classes/levels/drag/Cell.h"

namespace quillby::level52 {

inline constexpr engine::Point boardAt{539, 405};

inline constexpr std::array<Cell, 5> cells{
    {{{717, 459}, 1}, {{437, 460}, 2, 5}, {{720, 180}, 3}, {{437, 272}, 4}, {{627, 265}, 2, 5}}};

inline constexpr std::array<engine::Point, 5> homePoints{
    {{294, 566}, {294, 466}, {294, 366}, {294, 266}, {294, 166}}};

/// Which shape each piece shows.
inline constexpr std::array shapes{1, 2, 3, 4, 2};

}  // namespace quillby::level52
