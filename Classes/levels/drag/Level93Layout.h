// Where level 93's pictures and hankies lie.
#pragma once

#include <array>

#include "engine/core/Geometry.h"

namespace quillby::level93 {

inline constexpr engine::Point boardCentre{512, 355};
inline constexpr engine::Point patternCentre{307, 356};
inline constexpr engine::Point matCentre{711, 358};

// clang-format off
/// The places of the finished pattern, a line for each kind of hanky.
inline constexpr std::array<engine::Point, 16> slotPoints{{
    {553, 282}, {562, 492}, {766, 385}, {649, 278},
    {658, 485}, {751, 280}, {844, 177}, {655, 179},
    {864, 492}, {768, 493}, {560, 184}, {754, 177},
    {566, 381}, {662, 379}, {857, 280}, {854, 380},
}};
// clang-format on

/// The kind, 1 to 4, of the hanky or the place with this number, 1 to 16.
constexpr int kindOf(int number) { return (number + 3) / 4; }

}  // namespace quillby::level93
