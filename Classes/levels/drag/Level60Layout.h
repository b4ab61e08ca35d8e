// Where things stand in level 60, for the level and for its pictures.
#pragma once

#include <array>

#include "engine/core/Geometry.h"

namespace quillby::level60 {

inline constexpr engine::Point pictureAt{1024 / 1.85F, 768 / 1.5F};

/// Where each chick starts.
inline constexpr std::array<engine::Point, 6> homes{
    {{629, 402}, {331, 383}, {796, 612}, {540, 479}, {732, 432}, {471, 378}}};

}  // namespace quillby::level60
