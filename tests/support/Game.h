#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/Driver.h"

namespace quillby {

/// What the game did, oldest first. A test may clear any of the lists.
struct Record {
  std::vector<std::string> logs;
  std::vector<std::string> sounds;
  std::vector<std::string> missing;
  std::vector<std::string> urls;
  std::vector<std::string> outputs;  ///< The lines for standard output.
};

/// The driver, with a record of what happened and ways to find things on the screen as a player would.
/// It is seeded unless given a source of chance, and fails the test if an asset was missing at its end.
class Game : public Record, public Driver {
 public:
  explicit Game(DriverDef def = {});
  ~Game();

  /// Routes to a level, waits a second for its pictures to settle, and forgets the logs and sounds so far.
  void start(int level);

  /// The visible sprites and labels whose picture or text begins with `prefix`, lowest first.
  std::vector<NodeView> visible(std::string_view prefix) const;
  bool shows(std::string_view prefix) const { return !visible(prefix).empty(); }

  /// The topmost of them. Fails the test if there is none.
  NodeView find(std::string_view prefix) const;
  engine::Point placeOf(std::string_view prefix) const { return find(prefix).box.centre(); }
  void tapOn(std::string_view prefix) { tap(placeOf(prefix)); }

  /// Drags in a straight line, then waits for whatever glides to arrive.
  void carry(engine::Point from, engine::Point to);

  int timesLogged(std::string_view line) const;
  int timesPlayed(std::string_view sound) const;

  /// Whether the fireworks have gone off since the sounds were last forgotten.
  bool hasWon() const;
};

/// A source of chance that always gives `number`.
engine::Random::Source always(std::uint32_t number);

}  // namespace quillby

namespace engine {
void PrintTo(Point point, std::ostream* output);
}
