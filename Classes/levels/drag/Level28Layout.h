// Where things stand in level 28, for the level and for its pictures.
#pragma once

#include <array>

#include "engine/core/Geometry.h"

namespace quillby::level28 {

inline constexpr engine::Point pictureAt{512, 344};

/// The middle of each part's hole.
inline constexpr std::array<engine::Point, 7> holes{
    {{501, 238}, {222, 226}, {599, 160}, {762, 314}, {634, 285}, {356, 314}, {722, 383}}};

}  // namespace quillby::level28
