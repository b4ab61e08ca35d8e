// All hundred levels together.

#include <gmock/gmock.h>

#include "Classes/shell/Router.h"
#include "Classes/shell/Sounds.h"
#include "engine/data/Settings.h"
#include "tests/levels/Plays.h"
#include "tests/support/Scratch.h"
#include "tools/Hammer.h"

namespace quillby {
namespace {

TEST(WholeGame, IsPlayedInOneSittingFromFirstLaunchBackToTheTitle) {
  const support::ScratchFolder folder;
  Game game({.settingsFile = folder.path("settings"), .frameSize = {160, 100}});
  game.wait(4.5);
  game.tapOn("play.png");
  game.wait(2);

  for (int level = 1; level <= levelCount; ++level) {
    const std::string name = "level " + std::to_string(level);
    ASSERT_EQ(game.state(), name + " none");
    ASSERT_TRUE(game.engine().draw()) << "drawing decodes every picture";
    game.wait(1);
    game.sounds.clear();
    plays().at(level).win(game);
    // Runs until the state first differs, but for at most 180 frames, so a level that never ends
    // fails the test instead of looping forever.
    for (int frame = 0; frame < 3 * 60 && game.state() == name + " none"; ++frame) game.frame();
    ASSERT_TRUE(game.hasWon()) << name;
    // Levels that are no multiple of 5 lead straight on: the next pass expects the following level
    // to be running already. The multiples stop at an overlay that has to be tapped away, 100 / 5
    // = 20 times, the same 20 as in the counts below.
    if (level % 5 != 0) continue;

    ASSERT_EQ(game.state(), name + " complete");
    game.tapOn("Fb_Next-Button.png");
  }

  EXPECT_EQ(game.state(), "title");
  EXPECT_EQ(game.urls.size(), 20U);
  const engine::Settings saved(folder.path("settings"));
  EXPECT_EQ(saved.getInt("HintValue"), 15 + 20);
  EXPECT_EQ(saved.getInt("LastClass"), 1);
}

TEST(WholeGame, SurvivesAChildWithBothHandsOnTheScreen) {
  const support::ScratchFolder folder;
  const HammerReport report = hammer({.events = 50'000, .settingsFile = folder.path("settings")});
  EXPECT_EQ(report.fault, std::nullopt);
  EXPECT_EQ(report.levelsSeen, levelCount);
  // The smaller count is compared, so the run needs more than 10 wins and more than 10 losses.
  EXPECT_GT(std::min(report.wins, report.losses), 10) << "the hammer must reach the verdicts";
  EXPECT_TRUE(isLevel(engine::Settings(folder.path("settings")).getInt("LastClass")));
}

}  // namespace
}  // namespace quillby
