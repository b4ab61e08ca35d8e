// What holds for every level in the table of plays.

#include <gtest/gtest.h>

#include "Classes/shell/Sounds.h"
#include "tests/levels/Plays.h"

namespace quillby {
namespace {

std::vector<int> playedLevels() {
  std::vector<int> levels;
  for (const auto& [level, play] : plays()) levels.push_back(level);
  return levels;
}

std::string levelState(int level, const std::string& overlay) {
  return "level " + std::to_string(level) + ' ' + overlay;
}

class EveryLevel : public testing::TestWithParam<int> {
 protected:
  void SetUp() override { game.start(level); }

  // Must stay above `play`, whose initialiser looks this level up.
  const int level = GetParam();
  const Play& play = plays().at(level);
  Game game;
};

TEST_P(EveryLevel, IsWonOnceByItsPlay) {
  play.win(game);
  game.wait(3);
  EXPECT_EQ(game.timesPlayed(sound::success), 1);
  EXPECT_EQ(game.timesPlayed(sound::failure), 0);
  // Level 97 leads to 98, and level 100 goes round to 1.
  EXPECT_EQ(game.get("LastClass"), level % 100 + 1);
  // Every fifth level ends on the complete screen, even without a run of successes.
  EXPECT_EQ(game.overlay(), level % 5 == 0 ? "complete" : "none");
}

TEST_P(EveryLevel, IsLostAndRestarts) {
  // Starts above 0, so that the reset by the failure can be seen.
  game.set("SuccessLevelCounter", 3);
  if (play.lose) {
    play.lose(game);
    game.wait(1);
  } else {
    // A second has already passed since the start, so this uses up the minute.
    game.wait(59);
  }
  ASSERT_EQ(game.state(), levelState(level, "failed"));
  EXPECT_FALSE(game.hasWon());
  EXPECT_EQ(game.get("SuccessLevelCounter"), 0);

  game.tapOn("Failed_Restart-Button.png");
  EXPECT_EQ(game.state(), levelState(level, "none"));
}

TEST_P(EveryLevel, SuitsSmallFingers) {
  std::vector<NodeView> targets;
  for (const std::string& prefix : play.targets) {
    EXPECT_TRUE(game.shows(prefix)) << prefix;
    for (const NodeView& target : game.visible(prefix)) targets.push_back(target);
  }
  for (const char* button : {"Pause_Button.png", "Hint_Button.png"}) {
    for (const NodeView& target : game.visible(button)) targets.push_back(target);
  }
  for (auto target = targets.begin(); target != targets.end(); ++target) {
    EXPECT_GE(std::min(target->box.width, target->box.height), 48) << target->name;
    // Compares each target with the earlier ones only, which covers every pair once and no target
    // with itself.
    for (auto other = targets.begin(); other != target; ++other) {
      EXPECT_FALSE(target->box.intersects(other->box)) << target->name << " meets " << other->name;
    }
  }
}

TEST_P(EveryLevel, HasAHintPicture) {
  // The memory levels keep their hint button away until the player has seen enough and tapped OK.
  for (const NodeView& node : game.nodes()) {
    // The hint button is looked for again at each node, so the tapping stops once it has appeared.
    if (!game.shows("Hint_Button.png") && node.name.ends_with("OK_Button.png")) game.tap(node.box.centre());
  }
  game.tapOn("Hint_Button.png");
  EXPECT_EQ(game.state(), levelState(level, "hint"));
  EXPECT_TRUE(game.shows("HelpScreen_" + std::to_string(level)));
}

// Names each test after its level, as in EveryLevel.HasAHintPicture/97.
INSTANTIATE_TEST_SUITE_P(Levels, EveryLevel, testing::ValuesIn(playedLevels()),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace quillby
