/*
 * Registers plays for the levels that ask three questions in a row and tests how they pass from
 * one to the next. A table lists the right picture of each stage, and one helper taps the first
 * few of them, so a test can enter at a chosen stage; the winning play is the same helper run over
 * all three.
 */
#include <gmock/gmock.h>

#include "Classes/shell/Sounds.h"
#include "tests/levels/Plays.h"

namespace quillby {
namespace {

// Level 58 shows its objects in the row too; the topmost of each is the answer.
const std::map<int, std::vector<std::string>> rightAnswers{
    {58, {"Level58_Object-3_1", "Level58_Object-1_2", "Level58_Object-2_3"}},
    {59, {"Level59_1_Answer-Object_main-2", "Level59_2_Answer-Object-2", "Level59_3_Answer-Object-2"}},
};

void answerStages(Game& game, int stages) {
  const std::vector<std::string>& answers = rightAnswers.at(game.levelNumber());
  for (int stage = 0; stage < stages; ++stage) {
    game.tapOn(answers[stage]);
    // Gives the next stage time to come up before its answer is tapped.
    game.wait(0.6);
  }
}

void answerAll(Game& game) { answerStages(game, 3); }

const bool added = addPlays({
    {58, answerAll, tapping("Level58_Penal-Extra"), {"Level58_Object", "Level58_Penal-Extra"}},
    {59, answerAll, tapping("Level59_1_Answer-Object_main-1"), {"Level59_1_Answer"}},
});

TEST(StageChoice, EachStageHasItsOwnHintAndTheLevelStartsAgainFromTheFirst) {
  Game game;
  for (const int level : {58, 59}) {
    // Counting down makes the second and third start follow a level left at a later stage, so a
    // stage that was kept over would show the wrong hint.
    for (const int stage : {3, 2, 1}) {
      game.start(level);
      answerStages(game, stage - 1);
      game.tapOn("Hint_Button");
      EXPECT_TRUE(game.shows("HelpScreen_" + std::to_string(level) + '_' + std::to_string(stage)));
    }
  }
}

TEST(StageChoice, ADoubleTapDoesNotAnswerTheNextStage) {
  Game game;
  game.start(59);
  const engine::Point middle = game.placeOf("Level59_1_Answer-Object_main-2");
  game.tap(middle);
  game.wait(0.35);
  game.tap(middle);
  game.wait(1);
  EXPECT_EQ(game.visible("Level59_2_").size(), 4);
  // Equal counts mean that nothing of the first or third stage is in view.
  EXPECT_EQ(game.visible("Level59_").size(), 4);
}

TEST(StageChoice, AWrongAnswerFailsAtOnceInALaterStage) {
  Game game;
  game.start(58);
  answerStages(game, 1);
  EXPECT_EQ(game.placeOf("Level58_Question"), (engine::Point{591, 470}));
  game.tapOn("Level58_Object-3_2");
  EXPECT_EQ(game.overlay(), "failed");
}

TEST(StageChoice, OneMinuteCoversAllStages) {
  Game game;
  game.start(58);
  game.wait(50);
  answerStages(game, 2);
  // 50 + 2 x 0.6 + 9 = 60.2 seconds in all, though the third stage has had only about 9 of them.
  game.wait(9);
  EXPECT_EQ(game.overlay(), "failed");
}

}  // namespace
}  // namespace quillby
