// A right move made in the last moment of the minute wins, even where the win comes after an animation.

#include <gtest/gtest.h>

#include <functional>

#include "Classes/frame/Numbered.h"
#include "Classes/levels/drag/Level69Layout.h"
#include "Classes/levels/drag/Level77Layout.h"
#include "Classes/shell/Sounds.h"
#include "tests/support/Game.h"

namespace quillby {
namespace {

using engine::Point;
using Moves = std::function<void(Game&)>;

struct LastMove {
  int level;
  Moves allButLast;
  Moves last;  ///< Right, and decided within its first three events.
};

/// How long before the time-out the last move begins.
constexpr int leadFrames = 6;

/// Carries what lies at `from` straight to `to`, in one move, and lets go unless told to hold on.
void jump(Game& game, Point from, Point to, bool letGo = true) {
  game.down(from);
  game.move(to);
  if (letGo) game.up(to);
}

std::vector<Point> hankies(const Game& game, int kind) {
  std::vector<Point> places;
  for (const NodeView& hanky : game.visible(numbered("L81_Hankies-%d", kind)))
    places.push_back(hanky.box.centre());
  return places;
}

std::vector<LastMove> lastMoves() {
  const auto tile = [](const Cell& cell) { return level69::homePoints[cell.piece - 1]; };
  const auto flower = [](int k) { return level77::flowerCell(k); };
  const auto shadow = [](int k) { return level77::shadowCell(level77::FlowerShadowTable[k - 1]); };
  const auto hiddenObject = [](int k) { return numbered("level70_Object-%d_Use", k); };
  return {
      {25, [](Game&) {},
       [](Game& game) {
         jump(game, game.placeOf("level25_main_Arrow-5"), {560, 586}, false);
       }},
      {69,
       [=](Game& game) {
         // The first cell comes last. Each tile is dropped on its cell, and meets no other.
         for (int cell = 9; cell > 1; --cell)
           game.carry(tile(level69::cells[cell - 1]), level69::cells[cell - 1].at);
       },
       [=](Game& game) { jump(game, tile(level69::cells[0]), level69::cells[0].at); }},
      {70,
       [=](Game& game) {
         for (int k = 8; k >= 2; --k) game.tapOn(hiddenObject(k));
         game.wait(1);
       },
       [=](Game& game) { game.tapOn(hiddenObject(1)); }},
      {77,
       [=](Game& game) {
         for (int k = 1; k < 15; ++k) game.carry(flower(k), shadow(k));
       },
       [=](Game& game) { jump(game, flower(15), shadow(15)); }},
      {81,
       [](Game& game) {
         for (int kind = 1; kind < 4; ++kind)
           game.carry(hankies(game, kind).at(0), hankies(game, kind).at(1));
       },
       [](Game& game) { jump(game, hankies(game, 4).at(0), hankies(game, 4).at(1), false); }},
  };
}

/// The frames from the end of `allButLast` to the time-out, counted in a game of its own.
int framesLeft(const LastMove& move) {
  Game game;
  game.start(move.level);
  move.allButLast(game);
  int frames = 0;
  for (; game.overlay() != "failed"; ++frames) game.frame();
  return frames;
}

TEST(RightAtTheBuzzer, AWinningMoveWinsEvenIfItsAnimationEndsAfterTheMinute) {
  for (const LastMove& move : lastMoves()) {
    SCOPED_TRACE(move.level);
    const int frames = framesLeft(move);
    Game game;
    game.start(move.level);
    move.allButLast(game);
    for (int frame = 0; frame < frames - leadFrames; ++frame) game.frame();
    move.last(game);
    for (int frame = 0; frame < leadFrames; ++frame) game.frame();
    EXPECT_FALSE(game.hasWon()) << "The win came before the minute was up";

    game.wait(3);
    EXPECT_TRUE(game.hasWon());
    EXPECT_EQ(game.timesPlayed(sound::failure), 0);
    EXPECT_NE(game.overlay(), "failed");
  }
}

}  // namespace
}  // namespace quillby
