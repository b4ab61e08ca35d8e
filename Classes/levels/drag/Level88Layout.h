/*
 * Layout data alone: the point of the board's picture, six cells that pair a point with a number,
 * and six home points.
 */
#pragma once

#include <array>

#include "Classes/levels/drag/Cell.h"

namespace quillby::level88 {

inline constexpr engine::Point boardAt{512, 466};

inline constexpr std::array<Cell, 6> cells{
    {{{242, 555}, 1}, {{510, 556}, 2}, {{774, 556}, 3}, {{241, 381}, 4}, {{512, 381}, 5}, {{775, 380}, 6}}};

inline constexpr std::array<engine::Point, 6> homePoints{
    {{420, 201}, {745, 202}, {268, 157}, {585, 154}, {152, 198}, {899, 169}}};

}  // namespace quillby::level88
