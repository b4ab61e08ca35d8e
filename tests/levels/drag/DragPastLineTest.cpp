/*
 * Tests two levels in which one picture is dragged sideways past a line: the giraffe in level 22
 * and the river in level 23. draggingAcross builds the moves, and addPlays puts them into the
 * shared table during static initialisation, so tests that walk the table play them too. The
 * giraffe wins while still held, the river when the finger lifts.
 */
#include <gtest/gtest.h>

#include "Classes/shell/Sounds.h"
#include "tests/levels/Plays.h"

namespace quillby {
namespace {

constexpr const char* giraffe = "Level22_main_Giraffe";
constexpr const char* river = "Level23_main_River";

// The start is looked up when the moves run, so the game must have been started by then.
Play::Moves draggingAcross(const char* picture, float x) {
  return [=](Game& game) {
    const engine::Point from = game.placeOf(picture);
    game.drag({from, {x, from.y}});
  };
}

const bool added = addPlays({
    {22, draggingAcross(giraffe, 0), {}, {giraffe}},
    {23, draggingAcross(river, 250), {}, {river}},
});

TEST(DragPastLine, TheGiraffeHidesOnlyOffTheScreen) {
  Game game;
  game.start(22);
  game.drag({game.placeOf(giraffe), game.placeOf("Level22_main_Cupboard"), {26, 200}});
  EXPECT_FALSE(game.hasWon());
  EXPECT_EQ(game.timesPlayed(sound::jump), 1);

  // 26 was not far enough and 24.5 is, so the line lies between them. The win comes before the
  // finger lifts.
  game.down({26, 200});
  game.move({24.5F, 200});
  EXPECT_TRUE(game.hasWon());
  game.wait(0.6);
  EXPECT_FALSE(game.shows(giraffe));
}

TEST(DragPastLine, TheRiverKeepsToItsBandAndIsJudgedByTheFinger) {
  struct Case {
    float release;
    float riverX;
    bool wins;
  };
  // From 593 in steps of 10, the last points inside the band are 293 and 773.
  for (const auto& [release, riverX, wins] :
       {Case{303, 303, false}, {293, 293, true}, {203, 293, true}, {193, 293, false}, {893, 773, false}}) {
    Game game;
    game.start(23);
    const float y = game.placeOf(river).y;
    game.drag({{593, 500}, {release, 500}});
    EXPECT_NEAR(game.placeOf(river).x, riverX, 0.01) << release;
    EXPECT_EQ(game.placeOf(river).y, y);
    EXPECT_EQ(game.hasWon(), wins) << release;
  }
}

TEST(DragPastLine, TheRiverHeldInTheWindowWinsOnlyWhenLetGo) {
  for (const bool paused : {true, false}) {
    Game game;
    game.start(23);
    game.drag({{593, 500}, {320, 500}});
    // The press alone puts the finger inside the winning window, so lifting it decides the level
    // unless the pause has ended the drag.
    game.down({250, 500});
    if (paused) {
      game.down({58, 705}, 1);
      game.up({58, 705}, 1);
      game.up({250, 500});
      game.wait(1);
      EXPECT_EQ(game.overlay(), "pause");
    } else {
      game.up({250, 500});
    }
    EXPECT_EQ(game.hasWon(), !paused);
  }
}

TEST(DragPastLine, TheDogCannotBeDragged) {
  Game game;
  game.start(23);
  draggingAcross("Level23_main_Dog.png", 250)(game);
  EXPECT_FALSE(game.hasWon());
  EXPECT_TRUE(game.sounds.empty());
}

}  // namespace
}  // namespace quillby
