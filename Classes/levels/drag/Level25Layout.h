// Where level 25's arrows lie.
#pragma once

#include <array>

#include "engine/core/Geometry.h"

namespace quillby::level25 {

inline constexpr std::array<engine::Point, 6> arrowPoints{
    {{762, 586}, {732, 510}, {688, 420}, {705, 320}, {717, 220}, {691, 130}}};
inline constexpr int rightArrow = 5;

/// Where an arrow ends that has been brought to the tail of the first.
inline constexpr engine::Point joinedPoint{480, 587};

}  // namespace quillby::level25
