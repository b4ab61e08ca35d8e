// Where level 30's house has its windows and its door.
#pragma once

#include "engine/core/Geometry.h"

namespace quillby::level30 {

inline constexpr engine::Point houseCentre{363, 365};
inline constexpr engine::Point brokenWindowPoint{235, 419};
inline constexpr engine::Point fittedWindowPoint{238, 420};
inline constexpr engine::Point newWindowPoint{783, 250};

// The two wrong places for the new window.
inline constexpr engine::Rect otherWindow{460, 391, 64, 64};
inline constexpr engine::Rect door{325, 248, 57, 101};

}  // namespace quillby::level30
