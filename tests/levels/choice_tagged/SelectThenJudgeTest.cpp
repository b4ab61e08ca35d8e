/*
 * Registers plays for levels 16, 19 and 20 and tests their two-step answer: landing on a picture
 * selects it, and lifting that finger judges the selection. What counts is the picture under the
 * landing, not the one under the lift. The tests send separate down and up events, partly with two
 * fingers, to show that a selection belongs to the finger that made it and that an overlay opened
 * in between discards it.
 */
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
  // Sliding onto the right answer selects nothing, since the finger landed elsewhere.
  game.drag({game.placeOf("Level20_Triangle"), right});
  EXPECT_EQ(game.sounds, Lines{});

  game.down(right);
  game.wait(1);
  EXPECT_FALSE(game.hasWon());
  // Lifted over a wrong answer, yet it wins by where it landed.
  game.up(game.placeOf("Level20_main_answer_1"));
  EXPECT_TRUE(game.hasWon());
}

/// One finger's touch event on level 20, whose answers stand at y 190 and whose right one is the last.
struct Step {
  engine::TouchPhase phase;
  engine::Point at;
  int finger;
};

constexpr engine::TouchPhase down = engine::TouchPhase::began;
constexpr engine::TouchPhase up = engine::TouchPhase::ended;
constexpr engine::Point rightAnswer{900, 190};
constexpr engine::Point wrongAnswer{150, 190};
constexpr engine::Point hintButton{166, 705};
constexpr engine::Point triangle{503, 450};

void play(Game& game, const std::vector<Step>& steps) {
  for (const auto& [phase, at, finger] : steps) phase == down ? game.down(at, finger) : game.up(at, finger);
}

TEST(SelectThenJudge, TheSelectionBelongsToTheFingerThatMadeIt) {
  const struct {
    const char* story;
    std::vector<Step> steps;
    std::string overlay;
    bool won;
    // Counts sound::tap alone; level 20 plays it as the answer is selected, so one selection gives
    // 1 even if no verdict follows.
    int clicks;
  } cases[] = {
      {"another finger lands on a wrong answer and lifts",
       {{down, rightAnswer, 0}, {down, wrongAnswer, 1}, {up, wrongAnswer, 1}, {up, rightAnswer, 0}},
       "none",
       true,
       1},
      {"another finger takes the hint",
       {{down, rightAnswer, 0}, {down, hintButton, 1}, {up, hintButton, 1}},
       "hint",
       false,
       1},
      {"the first finger missed, and the second chose",
       {{down, triangle, 0}, {down, wrongAnswer, 1}, {up, triangle, 0}, {up, rightAnswer, 1}},
       "failed",
       false,
       1},
  };
  Game game;
  for (const auto& [story, steps, overlay, won, clicks] : cases) {
    SCOPED_TRACE(story);
    game.start(20);
    play(game, steps);
    game.wait(1);
    EXPECT_EQ(game.overlay(), overlay);
    EXPECT_EQ(game.hasWon(), won);
    EXPECT_EQ(game.timesPlayed(sound::tap), clicks);
  }
}

TEST(SelectThenJudge, AnOverlayDropsTheSelectionUnjudged) {
  Game game;
  for (const char* overlay : {"pause", "hint"}) {
    SCOPED_TRACE(overlay);
    game.start(20);
    game.down(rightAnswer);
    // std::string makes this compare the letters; two char pointers would compare addresses.
    game.tapOn(overlay == std::string("pause") ? "Pause_Button.png" : "Hint_Button.png");
    game.up(rightAnswer);
    game.tapOn(overlay == std::string("pause") ? "Pause_resume.png" : "Help_CloseButton.png");
    ASSERT_EQ(game.overlay(), "none");

    // A selection that outlived the overlay would be judged by this lift and win.
    game.tap(triangle);
    game.wait(1);
    EXPECT_FALSE(game.hasWon());
    // The level must still take a fresh choice after the overlay.
    game.tap(wrongAnswer);
    game.wait(1);
    EXPECT_EQ(game.overlay(), "failed");
  }
}

TEST(SelectThenJudge, ClicksOnceEitherOnLandingOrOnLifting) {
  Game game;
  // Level 16 clicks on the lift and the other two on the landing; the total is one either way.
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
