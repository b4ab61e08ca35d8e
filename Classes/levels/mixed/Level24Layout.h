// The letters of level 24, for the level and for its pictures.
#pragma once

#include <string_view>

namespace quillby::level24 {

inline constexpr std::string_view answer = "THAT";

/// Tiles 1 to 10. There is no E, so that nobody can spell the animal.
inline constexpr std::string_view tileLetters = "ADMVTHZLTJ";

}  // namespace quillby::level24
