#include "Classes/shell/Progress.h"

#include <algorithm>
#include <climits>
#include <string>

#include "engine/Services.h"
#include "engine/data/Settings.h"

namespace quillby {

using engine::settings;

int stored(std::string_view key) { return settings().getInt(key); }

void store(std::string_view key, int value) {
  settings().setInt(key, value);
  settings().flush();
}

void addToStored(std::string_view key, int amount) {
  const long long sum = static_cast<long long>(stored(key)) + amount;
  store(key, static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX)));
}

bool storedFlag(std::string_view key) { return settings().getBool(key); }

void storeFlag(std::string_view key, bool value) {
  settings().setBool(key, value);
  settings().flush();
}

void storeFirstRunDefaults() {
  if (storedFlag(setting::hasRunBefore)) return;
  // A file whose flag could not be read still holds the player's progress, which a default must not replace.
  const auto storeDefault = [](std::string_view key, int value) {
    if (!settings().has(key)) store(key, value);
  };
  storeDefault("RemainingGameToPlay", 4);
  for (int game = 1; game <= 6; ++game) storeDefault("RemainingMiniGameToPlays_" + std::to_string(game), 0);
  storeDefault(setting::successesInARow, 0);
  storeDefault(setting::hintsLeft, 15);
  storeDefault(setting::levelToPlay, 1);
  // Last, so that a first run that is cut short is simply made again.
  storeFlag(setting::hasRunBefore, true);
}

}  // namespace quillby
