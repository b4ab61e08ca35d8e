#pragma once

#include <array>

#include "engine/core/Geometry.h"

namespace quillby::level2 {

/// The four tiles of the pattern, in reading order. The last is the gap.
inline constexpr std::array<engine::Point, 4> tilePoints{{{430, 528}, {607, 527}, {429, 350}, {606, 350}}};

}  // namespace quillby::level2
