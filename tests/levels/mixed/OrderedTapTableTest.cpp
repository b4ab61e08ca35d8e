/*
 * Plays the levels in which numbered targets must be tapped in a set order, and checks when a
 * verdict falls and which taps are ignored. The target names are built from the number of the
 * running level, so one set of moves serves levels 17, 18 and 21.
 */
#include <gmock/gmock.h>

#include "Classes/shell/Sounds.h"
#include "tests/levels/Plays.h"

namespace quillby {
namespace {

void tapTarget(Game& game, char target) {
  game.tapOn("Level" + std::to_string(game.levelNumber()) + "_main_answer_" + target);
}

Play::Moves inOrder(const std::string& targets) {
  return [targets](Game& game) {
    for (const char target : targets) {
      tapTarget(game, target);
      game.wait(0.55);
    }
  };
}

const bool added = addPlays({
    {17, inOrder("24311342"), inOrder("14311342"), {"Level17_main"}},
    {18, inOrder("12"), inOrder("21"), {"Level18_main"}},
    {21, inOrder("2143"), inOrder("1243"), {"Level21_main"}},
});

TEST(OrderedTapTable, GivesOneVerdictAfterTheLastStep) {
  Game game;
  game.start(21);
  // The winning order is 2143, so the very first tap is wrong, yet nothing shows until the fourth.
  inOrder("124")(game);
  EXPECT_EQ(game.overlay(), "none");
  tapTarget(game, '3');
  EXPECT_EQ(game.overlay(), "failed");
  EXPECT_EQ(game.timesLogged("main_check===2"), 1);
  game.wait(60);
  EXPECT_EQ(game.timesPlayed(sound::failure), 1);
}

TEST(OrderedTapTable, TakesNoTapDuringTheLockOrAfterTheWin) {
  Game game;
  game.start(18);
  tapTarget(game, '1');
  // The 3 and the pause button come within the lock that the 1 began, and the later 3 comes after
  // the win. Only the 1 and the 2 may sound.
  tapTarget(game, '3');
  game.tapOn("Pause_Button");
  game.wait(0.5);
  inOrder("23")(game);
  EXPECT_THAT(game.sounds, testing::ElementsAre(sound::tap, sound::tap, sound::success));
}

TEST(OrderedTapTable, LogsAMissAsEachLevelDoes) {
  Game game;
  for (const auto& [level, lines] : {std::pair{17, 4}, {18, 0}, {21, 1}}) {
    game.start(level);
    game.tap({512, 40});
    EXPECT_EQ(game.timesLogged("main_check===0"), lines) << level;
  }
}

}  // namespace
}  // namespace quillby
