// Where level 94 puts its room and its panel, and the six things in each.
#pragma once

#include <array>

#include "engine/core/Geometry.h"

namespace quillby::level94 {

inline constexpr engine::Point roomAt{413, 371};
inline constexpr engine::Point panelAt{889, 369};

inline constexpr int thingCount = 6;
inline constexpr std::array<engine::Point, thingCount> panelPoints{
    {{882, 567}, {822, 479}, {929, 483}, {888, 402}, {877, 313}, {881, 217}}};
inline constexpr std::array<engine::Point, thingCount> roomPoints{
    {{177, 451}, {672, 383}, {670, 497}, {531, 362}, {576, 235}, {669, 319}}};

}  // namespace quillby::level94
