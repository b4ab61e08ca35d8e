// Where level 3's garden, dog and bowl lie, and the scales of its ball and its physics, for the level and for
// its pictures.
#pragma once

#include "engine/core/Geometry.h"

namespace quillby::level3 {

/// The middle line of the outer hedge.
inline constexpr engine::Rect garden{110, 135, 820, 510};
inline constexpr engine::Point groundCentre{513, 384};
inline constexpr engine::Point mazeCentre{512, 384};
inline constexpr engine::Point dogPlace{213, 560};
inline constexpr engine::Point foodPlace{846, 163};

/// The level shows the ball's picture this much smaller than it is drawn.
inline constexpr float ballScale = 0.2F;

/// Design units to a metre of the physics world.
inline constexpr float PixelsPerMetre = 32;

}  // namespace quillby::level3
