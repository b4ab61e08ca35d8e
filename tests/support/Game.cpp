/*
 * Sorts the game's events into the record's lists and finds nodes by the start of their name among
 * those that show. Lookups give boxes in the screen's coordinates, so their centres can go
 * straight back in as taps. Tests then read the lists, and missing assets are judged when the game
 * is destroyed.
 */
#include "tests/support/Game.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "Classes/shell/Sounds.h"

namespace quillby {
namespace {

DriverDef recordedIn(Record& record, DriverDef def) {
  if (!def.random) def.random = engine::Random::seeded(1);
  // Replaces any listener already in the definition. It holds the record by reference, which works
  // because Record is the first base: it is built before the driver and destroyed after it.
  def.onEvent = [&record](const GameEvent& event) {
    switch (event.kind) {
      case GameEvent::Kind::log:
        return record.logs.push_back(event.text);
      case GameEvent::Kind::sound:
        return record.sounds.push_back(event.text);
      case GameEvent::Kind::missing:
        return record.missing.push_back(event.text);
      case GameEvent::Kind::openUrl:
        return record.urls.push_back(event.text);
      case GameEvent::Kind::output:
        return record.outputs.push_back(event.text);
    }
  };
  return def;
}

}  // namespace

Game::Game(DriverDef def) : Driver(recordedIn(*this, std::move(def))) {}

// A test that expects a missing asset has to clear the list before this runs.
Game::~Game() { EXPECT_THAT(missing, testing::IsEmpty()); }

void Game::start(int level) {
  Driver::level(level);
  wait(1);
  // Missing assets are kept, so one that fails to load on the way in still fails the test.
  logs.clear();
  sounds.clear();
}

std::vector<NodeView> Game::visible(std::string_view prefix) const {
  // Reaches from x = -91 to x = 1115, so a node beyond the left edge of the design still counts.
  constexpr engine::Rect window{-91, 0, 1206, 768};
  std::vector<NodeView> found = nodes();
  std::erase_if(found, [&](const NodeView& node) {
    const bool hasArea = node.box.width > 0 && node.box.height > 0;
    return !(node.visible && hasArea && window.intersects(node.box) && node.name.starts_with(prefix));
  });
  return found;
}

NodeView Game::find(std::string_view prefix) const {
  const std::vector<NodeView> found = visible(prefix);
  // Nodes come in drawing order, so the last match is the topmost.
  if (!found.empty()) return found.back();
  ADD_FAILURE() << "Nothing named \"" << prefix << "\" shows on " << state();
  return {};
}

void Game::carry(engine::Point from, engine::Point to) {
  drag({from, to});
  wait(0.6);
}

int Game::timesLogged(std::string_view line) const {
  return static_cast<int>(std::ranges::count(logs, line));
}
int Game::timesPlayed(std::string_view sound) const {
  return static_cast<int>(std::ranges::count(sounds, sound));
}
bool Game::hasWon() const { return timesPlayed(sound::success) > 0; }

engine::Random::Source always(std::uint32_t number) {
  return [number] { return number; };
}

}  // namespace quillby

void engine::PrintTo(Point point, std::ostream* output) {
  *output << '(' << point.x << ", " << point.y << ')';
}
