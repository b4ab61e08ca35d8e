// The table of plays: how each level is won and lost by touch and typing alone.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tests/support/Game.h"

namespace quillby {

/// Each function starts a second into the level, and must work however the level is shuffled.
struct Play {
  using Moves = std::function<void(Game&)>;

  int level = 0;
  Moves win;
  Moves lose;  ///< Empty for a level that only the clock can fail.

  /// How the pictures' names begin of the things that take taps at the start. They must suit small fingers.
  std::vector<std::string> targets;
};

/// Each family's tests add the plays of its levels before the tests start.
bool addPlays(const std::vector<Play>& rows) noexcept;

/// By level.
const std::map<int, Play>& plays();

/// A single tap on the picture whose name begins so.
Play::Moves tapping(std::string prefix);

}  // namespace quillby
