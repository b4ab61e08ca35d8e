// Where things stand in level 54, for the level and for its pictures.
#pragma once

#include <array>

#include "engine/core/Geometry.h"

namespace quillby::level54 {

inline constexpr engine::Point pictureAt{515, 372};

/// Each piece's place in the picture.
inline constexpr std::array<engine::Point, 7> places{
    {{401, 369}, {396, 482}, {407, 253}, {587, 516}, {592, 225}, {597, 316}, {592, 417}}};

}  // namespace quillby::level54
