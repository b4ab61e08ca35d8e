// What level 40 asks the player to remember, for the level and for its hint.
#pragma once

#include <array>

namespace quillby::level40 {

/// The objects that are shown first, from left to right.
inline constexpr std::array shownIds{2, 6, 4};

}  // namespace quillby::level40
