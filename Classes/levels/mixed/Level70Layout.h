// Where level 70 puts its picture, the objects hidden in it and their icons.
#pragma once

#include <array>

#include "engine/core/Geometry.h"

namespace quillby::level70 {

inline constexpr engine::Point frameAt{512, 424};
inline constexpr engine::Point pictureAt{512, 427};
inline constexpr engine::Point panelAt{514, 150};

inline constexpr std::array<engine::Point, 8> objectPoints{
    {{254, 443}, {763, 332}, {344, 546}, {731, 311}, {501, 548}, {357, 271}, {575, 341}, {586, 574}}};

/// The place on the panel of icon k, counted from 1.
constexpr engine::Point iconPoint(int k) { return {static_cast<float>(183 + 90 * (k - 1)), 148}; }

}  // namespace quillby::level70
