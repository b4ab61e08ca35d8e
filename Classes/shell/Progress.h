// What the game remembers between runs. Every write goes to disk at once.
#pragma once

#include <string_view>

namespace quillby {

namespace setting {
inline constexpr std::string_view hintsLeft = "HintValue";
inline constexpr std::string_view levelToPlay = "LastClass";
inline constexpr std::string_view successesInARow = "SuccessLevelCounter";
inline constexpr std::string_view hasRunBefore = "AppFirstTime";
inline constexpr std::string_view titleIsShowing = "isMainScreen";

/// Where analytics hits go, as host or host:port. Unset, nothing leaves the machine.
inline constexpr std::string_view analyticsHost = "AnalyticsHost";
}  // namespace setting

/// So many successes in a row earn the complete screen at any level.
inline constexpr int bonusSuccesses = 7;

/// An integer setting; 0 if it was never stored.
int stored(std::string_view key);
void store(std::string_view key, int value);
void addToStored(std::string_view key, int amount);

bool storedFlag(std::string_view key);
void storeFlag(std::string_view key, bool value);

/// Gives a new player level 1 and fifteen hints. Does nothing on later runs.
void storeFirstRunDefaults();

}  // namespace quillby
