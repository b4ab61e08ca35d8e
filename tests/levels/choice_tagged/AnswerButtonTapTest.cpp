/*
 * Registers plays for levels where tapping one answer button decides, and tests the tap's clicks,
 * timing and finality. Nearly all rows are built from a name prefix and the number of the right
 * button, and several tests fetch their winning and losing moves back from the shared registry.
 * Some checks watch a wrong answer through the half second between its tap and the overlay; others
 * play on after it to see that the verdict stands.
 */
#include <gtest/gtest.h>

#include "Classes/shell/Sounds.h"
#include "tests/levels/Plays.h"

namespace quillby {
namespace {

/// The play of a level whose answers' pictures are named `answers` and a number.
Play choosing(int level, const std::string& answers, int right) {
  // The losing move taps button 1, or button 2 where 1 is right: level 99 with 5 loses by 1, level
  // 73 with 1 loses by 2.
  return {level,
          tapping(answers + std::to_string(right)),
          tapping(answers + (right == 1 ? "2" : "1")),
          {answers}};
}

const bool added = addPlays({
    choosing(61, "level61_main_answer_", 2),
    choosing(62, "level62_main_answer_", 2),
    choosing(63, "level63_main_answer_", 3),
    {65, tapping("level65_button_2"), tapping("level65_button_1"), {"level65_button_Digit-Background"}},
    choosing(67, "level67_Number-Button-", 2),
    choosing(68, "level68_Answer-Button-", 2),
    choosing(72, "level72_Answer-Button_main-", 2),
    choosing(73, "level73_Answer-Button_main-", 1),
    choosing(74, "level74_Answer-Button-", 3),
    choosing(76, "level76_Answer-Button_main-", 3),
    choosing(79, "level79_Answer-Button-", 3),
    choosing(91, "level91_Answer-Button-", 4),
    choosing(92, "level92_new_Answer-Button-", 4),
    choosing(95, "level95_Answer-Button-", 1),
    choosing(96, "level96_Answer-Button-", 4),
    choosing(97, "level97_Answer-Button-", 3),
    choosing(98, "level98_Answer-Button-", 3),
    choosing(99, "level99_Answer-Button-", 5),
    choosing(100, "level100_Answer-Button-", 1),
});

TEST(AnswerButtonTap, AnAnswerClicksOnceAndAMissOnlyInSomeLevels) {
  struct Case {
    int level;
    const char* picture;
    int clicks;
  };
  for (const auto& [level, picture, clicks] : {Case{65, "level65_Question-Mark", 1},
                                               {67, "level67_Question-Mark", 1},
                                               {68, "level68_Squares-Box", 1},
                                               {97, "level97_Question-Mark", 0},
                                               {100, "level100_Card-1", 0}}) {
    for (const Play::Moves& answer : {plays().at(level).win, plays().at(level).lose}) {
      SCOPED_TRACE(level);
      Game game;
      game.start(level);
      game.tapOn(picture);
      game.wait(1);
      EXPECT_EQ(game.timesPlayed(sound::tap), clicks);
      answer(game);
      // The answer adds exactly one click to those of the miss, whether it is right or wrong.
      EXPECT_EQ(game.timesPlayed(sound::tap), clicks + 1);
    }
  }
}

TEST(AnswerButtonTap, AWrongAnswerPulsesAndCannotBeTakenBack) {
  Game game;
  game.start(97);
  const engine::Rect wrong = game.find("level97_Answer-Button-1").box;
  game.down(wrong.centre());
  game.wait(0.25);
  EXPECT_NEAR(game.find("level97_Answer-Button-1").box.width, 0.9 * wrong.width, 2);

  game.up(wrong.centre());
  // Neither the right answer nor the pause button may take effect while the failure is pending.
  game.tapOn("level97_Answer-Button-3");
  game.tapOn("Pause_Button.png");
  EXPECT_EQ(game.overlay(), "none");
  game.wait(0.25);
  EXPECT_EQ(game.overlay(), "failed");
  EXPECT_FALSE(game.hasWon());
}

TEST(AnswerButtonTap, TheFailureOverlayShieldsALevelWhoseTouchReturns) {
  for (const int level : {73, 74, 100}) {
    Game game;
    game.start(level);
    plays().at(level).lose(game);
    game.wait(1);
    // The winning tap comes while the failure overlay is up and must not reach the level below it.
    plays().at(level).win(game);
    EXPECT_FALSE(game.hasWon()) << level;
  }
}

TEST(AnswerButtonTap, AWrongAnswerAtTheLastMomentFailsOnce) {
  Game game;
  game.start(97);
  game.wait(58.7);
  plays().at(97).lose(game);
  ASSERT_EQ(game.timesPlayed(sound::tap), 1);
  // 58.7 + 2 = 60.7 seconds, so both the answer's own failure and the end of the minute fall in
  // this wait, and only one may sound.
  game.wait(2);
  EXPECT_EQ(game.timesPlayed(sound::failure), 1);
}

TEST(AnswerButtonTap, Levels96And100KeepTheirLogLines) {
  Game game;
  game.start(96);
  // Set after the start and before the win, so that the win finds 2 and logs it.
  game.set("SuccessLevelCounter", 2);
  plays().at(96).win(game);
  game.wait(3);
  EXPECT_EQ(game.timesLogged("BonusNoOfLevel===7"), 1);
  EXPECT_EQ(game.timesLogged("SuccessLevelCounter==2"), 1);

  // The line counted next comes from entering the level, with no answer tapped.
  game.level(100);
  EXPECT_EQ(game.timesLogged("100"), 1);
}

}  // namespace
}  // namespace quillby
