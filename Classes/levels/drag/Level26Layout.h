// Level 26's numbers, and where they stand.
#pragma once

#include <array>

#include "engine/core/Geometry.h"

namespace quillby::level26 {

inline constexpr engine::Point boardCentre{512, 336};

// clang-format off
/// In reading order. The last cell holds the question mark.
inline constexpr std::array<engine::Point, 9> cellPoints{{
    {372, 471}, {512, 471}, {653, 471},
    {372, 336}, {512, 336}, {653, 336},
    {372, 201}, {512, 201}, {653, 201},
}};
// clang-format on
inline constexpr std::array gridNumbers{20, 4, 9, 25, 5, 10, 35, 7};

/// The first is right.
inline constexpr std::array candidateNumbers{12, 14, 19, 25};

}  // namespace quillby::level26
