// Where level 25's arrows lie.
#pragma once

#include <array>

#include "engine/core/Geometry.h"

namespace quillby::level25 {

/// A tap wobbles by ten units or so, and the arrow's middle jumps to the finger. Wherever an arrow is tapped,
/// that never brings it to the drop strip: the top one stands far enough to the right, the next far enough
/// below.
inline constexpr std::array<engine::Point, 6> arrowPoints{
    {{850, 586}, {732, 485}, {688, 410}, {705, 320}, {717, 220}, {691, 130}}};
inline constexpr int rightArrow = 5;

/// Where an arrow ends that has been brought to the tail of the first.
inline constexpr engine::Point joinedPoint{480, 587};

}  // namespace quillby::level25
