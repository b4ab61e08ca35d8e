// What holds for every level in the table of plays that is built on the piece drag.

#include "Classes/levels/drag/DragLevel.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/levels/Plays.h"

namespace quillby {
namespace {

// The id given to touches of the second finger. Calls that pass no finger act for the first one,
// so the two can be mixed freely in a test.
constexpr int secondFinger = 1;
constexpr Point nudge{8, -8};

/// Where every visible picture stands, in drawing order. The clock is left out, since it jumps by itself.
std::vector<std::pair<std::string, Point>> boardOf(const Game& game) {
  std::vector<std::pair<std::string, Point>> board;
  for (const NodeView& node : game.visible("")) {
    if (!node.name.starts_with("Timer_")) board.emplace_back(node.name, node.box.centre());
  }
  return board;
}

/// A drag level, and where the things are that take touches at its start. The first is a piece.
struct Subject {
  int level;
  std::vector<Point> targets;
};

// Starts a game for each row of the shared plays and keeps those whose screen is a DragLevel, so a
// level joins these tests as soon as its play is registered.
std::vector<Subject> dragLevels() {
  std::vector<Subject> subjects;
  for (const auto& [level, play] : plays()) {
    Game game;
    game.start(level);
    if (dynamic_cast<DragLevel*>(&game.screen()) == nullptr) continue;
    std::vector<NodeView> views;
    for (const std::string& prefix : play.targets)
      std::ranges::copy(game.visible(prefix), back_inserter(views));
    // The partition is stable: pieces move ahead of the buttons and both groups keep their order.
    // That is what lets startDrag take the front target as a piece.
    const auto buttons = std::stable_partition(views.begin(), views.end(), [](const NodeView& view) {
      return view.name.find("Button") == std::string::npos;
    });
    // Nothing but buttons, or nothing visible at all, leaves no piece to drag, so the level is
    // passed over.
    if (buttons == views.begin()) continue;

    Subject& subject = subjects.emplace_back(Subject{level});
    for (const NodeView& view : views) subject.targets.push_back(view.box.centre());
  }
  // Without this check an empty list would let every loop over the subjects pass without testing
  // anything.
  EXPECT_FALSE(subjects.empty());
  return subjects;
}

/// Picks up the subject's first piece and moves it a little. Returns where the finger is.
Point startDrag(Game& game, const Subject& subject) {
  game.start(subject.level);
  const Point piece = subject.targets.front();
  game.down(piece);
  // Taken after the press, so a change made by the press alone does not count as following the
  // finger.
  const auto before = boardOf(game);
  game.move(piece + nudge);
  game.wait(0.6);
  EXPECT_NE(boardOf(game), before) << "The piece does not follow the finger";
  return piece + nudge;
}

TEST(DragLevel, ASecondFingerDoesNothingWhileAPieceIsHeld) {
  for (const Subject& subject : dragLevels()) {
    SCOPED_TRACE(subject.level);
    // Plays one and the same drag in a fresh game, with the given pokes in between, and returns
    // the board while held, the board after the drop and the sounds. Two runs can be compared
    // because they differ in nothing but the pokes.
    const auto outcome = [&](const std::vector<Point>& pokes) {
      Game game;
      const Point finger = startDrag(game, subject);
      for (const Point poke : pokes) {
        game.down(poke, secondFinger);
        game.move(poke + nudge, secondFinger);
        game.up(poke + nudge, secondFinger);
      }
      game.move(finger + nudge);
      const auto whileHeld = boardOf(game);
      game.up(finger + nudge);
      game.wait(1);
      return std::tuple(whileHeld, boardOf(game), game.sounds);
    };
    std::vector<Point> everywhere = subject.targets;
    // A point left of x = 0 adds a poke away from the targets.
    everywhere.push_back({-50, 50});
    EXPECT_EQ(outcome(everywhere), outcome({}));
  }
}

TEST(DragLevel, ACancelledDragLeavesTheLevelWinnable) {
  for (const Subject& subject : dragLevels()) {
    SCOPED_TRACE(subject.level);
    Game game;
    startDrag(game, subject);
    game.cancel();
    game.wait(1);

    // Read after a second's wait, so a piece still on its way back is not mistaken for one that
    // follows the next drag.
    const auto settled = boardOf(game);
    game.drag({{-50, 50}, {-30, 70}});
    EXPECT_EQ(boardOf(game), settled) << "The piece is still held";
    plays().at(subject.level).win(game);
    game.wait(1.5);
    EXPECT_TRUE(game.hasWon());
  }
}

TEST(DragLevel, AFingerThatWasDownFirstDoesNotDropTheOthersPiece) {
  Game game;
  game.start(15);
  game.down({-50, 50});
  game.down({200, 300}, secondFinger);
  // Slot 2 holds apple 1 at the start, so this drop has something to swap with: apple 1 must end
  // on slot 1, at (200, 300), once the second finger lifts.
  game.move({425, 300}, secondFinger);
  const auto held = boardOf(game);
  game.move({-40, 60});
  game.up({-40, 60});
  EXPECT_EQ(boardOf(game), held);
  game.up({425, 300}, secondFinger);
  EXPECT_EQ(game.placeOf("Level15_Apple-1"), (Point{200, 300}));
}

TEST(DragLevel, AnOverlayOpenedByAnotherFingerEndsTheDragUnderIt) {
  const struct {
    Point button;
    const char* overlay;
    const char* close;
  } buttons[]{{{58, 705}, "pause", "Pause_resume.png"}, {{166, 705}, "hint", "Help_CloseButton.png"}};
  for (const auto& [button, overlay, close] : buttons) {
    for (const Subject& subject : dragLevels()) {
      SCOPED_TRACE(testing::Message() << subject.level << " " << overlay);
      Game game;
      const Point finger = startDrag(game, subject);
      game.down(button, secondFinger);
      game.up(button, secondFinger);
      // Taken once the overlay is open, since opening it may itself change the board.
      const auto covered = boardOf(game);
      // The first finger sweeps over every target and lifts on the last. Had the drag survived the
      // overlay, a piece would move or the level might be won.
      for (const Point target : subject.targets) game.move(target);
      game.up(subject.targets.back());
      game.wait(1);
      EXPECT_EQ(game.overlay(), overlay);
      EXPECT_EQ(boardOf(game), covered) << "The finger went on playing under the overlay";
      EXPECT_FALSE(game.hasWon());

      game.tapOn(close);
      game.wait(1);
      // The first finger has already lifted above. A further lift after the overlay has closed
      // must not spoil the win that follows.
      game.up(finger);
      plays().at(subject.level).win(game);
      game.wait(2.5);
      EXPECT_TRUE(game.hasWon());
    }
  }
}

}  // namespace
}  // namespace quillby
