// The sentence of level 90, which the level shows and its pictures count in.
#pragma once

namespace quillby::level90 {

inline constexpr const char* sentence =
    "Finished files are the result of years of \n scientific study combined with the \n experience of years.";

}  // namespace quillby::level90
