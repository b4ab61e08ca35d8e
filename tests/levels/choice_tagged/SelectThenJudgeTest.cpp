#include <gtest/gtest.h>

#include "Classes/shell/Sounds.h"
#include "tests/levels/Plays.h"

namespace quillby {
namespace {

using Lines = std::vector<std::string>;

const bool added = addPlays({
    {16, tapping("Level16_main_answer_4"), tapping("Level16_main_answer_5"), {"Level16_main_answer"}},
    {19, tapping("Level19_main_answer_1"), tapping("Level19_main_answer_2"), {"Level19_main_answer"}},
    {20, tapping("Level20_main_answer_4"), tapping("Level20_main_answer_2"), {"Level20_main_answer"}},
});

TEST(SelectThenJudge, JudgesWhereTheFingerLandedOnceItLifts) {
  Game game;
  game.start(20);
  const engine::Point right = game.placeOf("Level20_main_answer_4");
  game.drag({game.placeOf("Level20_Triangle"), right});
  EXPECT_EQ(game.sounds, Lines{});

  game.down(right);
  game.wait(1);
  EXPECT_FALSE(game.hasWon());
  game.up(game.placeOf("Level20_main_answer_1"));
  EXPECT_TRUE(game.hasWon());
}

TEST(SelectThenJudge, ASecondFingerReplacesTheSelection) {
  Game game;
  game.start(19);
  const engine::Point right = game.placeOf("Level19_main_answer_1");
  game.down(right);
  game.down(game.placeOf("Level19_main_answer_3"), 1);
  game.up(right);
  game.tap(right);
  game.wait(0.4);
  EXPECT_EQ(game.overlay(), "none");
  game.wait(0.2);
  EXPECT_EQ(game.overlay(), "failed");
  EXPECT_FALSE(game.hasWon());
}

TEST(SelectThenJudge, ClicksOnceEitherOnLandingOrOnLifting) {
  Game game;
  for (const auto& [level, clicksOnLanding] : {std::pair{16, 0}, {19, 1}, {20, 1}}) {
    game.start(level);
    const engine::Point answer = game.placeOf("Level" + std::to_string(level) + "_main_answer_4");
    game.down(answer);
    EXPECT_EQ(game.timesPlayed(sound::tap), clicksOnLanding) << level;
    game.up(answer);
    EXPECT_EQ(game.timesPlayed(sound::tap), 1) << level;
  }
}

}  // namespace
}  // namespace quillby
