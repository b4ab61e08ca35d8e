// Where level 1's board and tiles stand.
#pragma once

#include <array>

#include "engine/core/Geometry.h"

namespace quillby::level1 {

inline constexpr engine::Point boardCentre{501, 353};

/// Two rows of four, in reading order.
inline constexpr std::array<engine::Point, 8> slotPoints{
    {{274, 458}, {422, 458}, {571, 458}, {722, 458}, {274, 260}, {422, 260}, {571, 260}, {722, 260}}};

}  // namespace quillby::level1
