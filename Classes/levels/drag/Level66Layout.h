// Where the blocks of level 66's picture stand.
#pragma once

#include <array>

#include "engine/core/Geometry.h"

namespace quillby::level66 {

inline constexpr engine::Point backdropCentre{528, 366};
inline constexpr engine::Point emptyCell{412, 361};
inline constexpr int rightChoice = 3;

/// Block 8 is the missing one, and stands far off the screen.
inline constexpr std::array<engine::Point, 9> blockPoints{{{412, 482},
                                                           {540, 482},
                                                           {659, 482},
                                                           {659, 361},
                                                           {540, 361},
                                                           {540, 247},
                                                           {412, 247},
                                                           {6590, 247},
                                                           {659, 247}}};
inline constexpr int missingBlock = 8;

}  // namespace quillby::level66
