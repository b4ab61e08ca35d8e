#pragma once

#include <array>

#include "engine/core/Geometry.h"

namespace quillby::level4 {

inline constexpr engine::Point backgroundPoint{534, 360};

/// Where the two pictures of each pair stand. The last picture is far off the screen.
inline constexpr std::array<std::array<engine::Point, 2>, 9> pairPoints{{
    {{{746, 196}, {219, 505}}},
    {{{364, 554}, {771, 547}}},
    {{{750, 406}, {570, 334}}},
    {{{216, 220}, {872, 339}}},
    {{{666, 266}, {320, 439}}},
    {{{589, 452}, {425, 316}}},
    {{{230, 368}, {329, 281}}},
    {{{449, 174}, {450, 432}}},
    {{{586, 180}, {5610, 557}}},
}};

}  // namespace quillby::level4
