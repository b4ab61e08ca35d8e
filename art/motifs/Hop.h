#pragma once

#include <string_view>

#include "art/kit/Marks.h"
#include "art/kit/Text.h"

namespace art {

/// An arrow that arches from one step of a hint to the next on its right, with what it adds above it.
inline Drawing hop(Point from, Point to, std::string_view gain) {
  const float rise = distance(from, to) / 6;
  return arrow(from, to, {.width = 7, .bend = rise}) +
         outlinedText(gain, 38, palette::yellow).at((from + to) / 2 + Point{0, rise + 30});
}

}  // namespace art
