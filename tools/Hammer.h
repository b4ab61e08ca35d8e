#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace quillby {

struct HammerDef {
  std::uint32_t seed = 1;
  long long events = 100'000;  ///< Shared out among all levels.
  std::string settingsFile;    ///< Empty keeps the settings in memory.
};

struct HammerReport {
  std::optional<std::string> fault;  ///< The first thing that went wrong, and where.
  long long events = 0;
  int levelsSeen = 0;
  int wins = 0;
  int losses = 0;
};

/// Plays like a child with both hands on the screen: three fingers, cancelled touches, typing, the back key,
/// rescales and trips to the background, in every level. It stops at the first missing asset, invalid setting
/// or screen that stays dead. Crashes and leaks are for the sanitizers to find.
HammerReport hammer(const HammerDef& def);

}  // namespace quillby
