#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Geometry.h"
#include "engine/data/Parsed.h"

namespace engine {

/// Many named regions packed into one picture. Its text is the picture's name and then each region's name,
/// every name on a line of its own and followed by "key: value" lines: "size: 512, 256" for the picture,
/// "xy: 2, 2" and "size: 40, 60" for a region, in pixels from the top left. Other keys are skipped.
struct Atlas {
  static Parsed<Atlas> parse(std::string_view text);

  std::string picture;
  /// In fractions of the picture, from its top left.
  std::map<std::string, Rect> regions;
};

}  // namespace engine
