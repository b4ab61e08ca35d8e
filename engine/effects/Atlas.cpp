/*
 * Turns an atlas text into regions measured in fractions of the picture. The text is first split
 * into entries, a name with the values that follow it, and then the first entry is taken as the
 * picture and the rest as its regions. One bad region fails the whole atlas.
 */
#include "engine/effects/Atlas.h"

#include <fmt/core.h>

#include <vector>

#include "engine/data/Text.h"

namespace engine {
namespace {

/// A name and the values under it: the picture, or one of its regions.
struct Entry {
  // A view into the parsed text, so entries must not outlive it; Atlas::parse copies the names it
  // keeps.
  std::string_view name;
  int line = 0;
  std::optional<Point> corner;
  std::optional<Point> size;
  bool rotated = false;

  bool hasArea() const { return size && size->x >= 1 && size->y >= 1; }

  bool liesWithin(Point extent) const {
    const Rect whole{0, 0, extent.x, extent.y};
    return corner && hasArea() && whole.contains(*corner) && whole.contains(*corner + *size);
  }
};

std::vector<Entry> readEntries(std::string_view text) {
  std::vector<Entry> entries;
  for (int number = 1; !text.empty(); ++number) {
    const auto [line, rest] = splitAt(text, '\n');
    text = rest;
    if (line.find(':') == std::string_view::npos) {
      if (!trimmed(line).empty()) entries.push_back({.name = trimmed(line), .line = number});
    } else if (!entries.empty()) {
      // Values go to the latest name; those before the first name are dropped.
      const auto [key, value] = splitAt(trimmed(line), ':');
      if (key == "xy") entries.back().corner = toPair(value);
      if (key == "size") entries.back().size = toPair(value);
      if (key == "rotate") entries.back().rotated = trimmed(value) != "false";
    }
  }
  return entries;
}

}  // namespace

Parsed<Atlas> Atlas::parse(std::string_view text) {
  const std::vector<Entry> entries = readEntries(text);
  // An area of at least 1 by 1 also keeps the divisions below away from zero.
  if (entries.empty() || !entries.front().hasArea()) return Malformed{"no picture with a size"};
  const Point extent = *entries.front().size;

  Atlas atlas{.picture = std::string(entries.front().name)};
  for (auto region = entries.begin() + 1; region != entries.end(); ++region) {
    if (region->rotated || !region->liesWithin(extent)) {
      return Malformed{fmt::format("line {}: not an upright region within the picture", region->line)};
    }
    // In a picture of 512 by 256, a region at 128, 64 of size 64, 32 becomes 0.25, 0.25, 0.125,
    // 0.125.
    atlas.regions[std::string(region->name)] = {region->corner->x / extent.x, region->corner->y / extent.y,
                                                region->size->x / extent.x, region->size->y / extent.y};
  }
  return atlas;
}

}  // namespace engine
