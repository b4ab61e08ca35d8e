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
  store("RemainingGameToPlay", 4);
  for (int game = 1; game <= 6; ++game) store("RemainingMiniGameToPlays_" + std::to_string(game), 0);
  store(setting::successesInARow, 0);
  store(setting::hintsLeft, 15);
  store(setting::levelToPlay, 1);
  // Last, so that a first run that is cut short is simply made again.
  storeFlag(setting::hasRunBefore, true);
}

}  // namespace quillby
