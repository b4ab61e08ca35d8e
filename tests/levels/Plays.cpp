/*
 * Keeps the plays in one map by level, which addPlays fills and plays() shows read-only.
 */
#include "tests/levels/Plays.h"

namespace quillby {
namespace {

std::map<int, Play>& table() {
  // Built on first use, so static initialisers in other files can add rows in any order.
  static std::map<int, Play> rows;
  return rows;
}

}  // namespace

bool addPlays(const std::vector<Play>& rows) noexcept {
  // A later play for the same level replaces the earlier one.
  for (const Play& play : rows) table()[play.level] = play;
  return true;
}

const std::map<int, Play>& plays() { return table(); }

Play::Moves tapping(std::string prefix) {
  return [prefix = std::move(prefix)](Game& game) { game.tapOn(prefix); };
}

}  // namespace quillby
