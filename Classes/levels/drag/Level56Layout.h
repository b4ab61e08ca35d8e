// Where level 56's picture and its gap stand.
#pragma once

#include "engine/core/Geometry.h"

namespace quillby::level56 {

inline constexpr engine::Point frameCentre{529, 393};
inline constexpr engine::Point gapCentre{407, 366};
inline constexpr int rightBlock = 2;

/// How much the game stretches the tiles behind the blocks, upwards only.
inline constexpr float tileStretch = 1.2F;

}  // namespace quillby::level56
