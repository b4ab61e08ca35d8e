/*
 * Registers winning and losing plays for levels where one tap on an answer decides, and tests what
 * that tap sets off. One table of picture names feeds both: each row becomes a play that taps the
 * right answer or the last wrong one, and the success test walks the same rows to compare sounds
 * and log lines. The other tests time the tap: the pulse of the picture, the half second before a
 * wrong answer's overlay, and the silence of further taps.
 */
#include <gmock/gmock.h>

#include "Classes/shell/Sounds.h"
#include "tests/levels/Plays.h"

namespace quillby {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A level's answers, by what follows "LevelN_" in their pictures' names.
struct Choice {
  int level;
  std::string right;
  std::vector<std::string> wrong;
  // Left empty for levels that log nothing on success, such as 7 and 41.
  std::string completionLog;

  std::string picture(const std::string& name) const { return "Level" + std::to_string(level) + '_' + name; }
};

// Pictures are looked up by these spellings, which differ between levels, so keep each as it
// stands.
const std::vector<Choice> choices{
    {5, "2_Glass", {"1-_Green", "3_Trees"}, "Game Complete"},
    {7, "Shadow-2", {"Shadow-1", "Shadow-3", "Shadow-4"}},
    {9, "2", {"1", "3", "4", "5", "6"}, "Game Complete"},
    {11, "3-DVD", {"1-Cell", "2-Pocket"}, "Game Complete"},
    {14, "2", {"1", "3", "4"}, "Game Complete"},
    {36, "Button-3", {"Button-1", "Button-2", "Button-4"}, "GameComplete"},
    {37, "Answer-Button3", {"Answer-Button-1", "Answer-Button-2", "Answer-Button-4"}, "GameComplete"},
    {38, "Answer-Button-3", {"Answer-Button-1", "Answer-Button-2", "Answer-Button-4"}, "GameComplete"},
    {39, "Answer-Button-3", {"Answer-Button-1", "Answer-Button-2", "Answer-Button-4"}, "GameComplete"},
    {41, "Shape-Button-4", {"Shape-Button-1", "Shape-Button-2", "Shape-Button-3"}},
    {42, "Shape-4", {"Shape-1", "Shape-2", "Shape-3"}, "GameComplete"},
    {44, "Button-1", {"Button-2", "Button-3", "Button-4"}, "Game Complete"},
    {45, "Key-1", {"Key-2", "Key-3"}, "Game Complete"},
    {46, "Answer-Button-3", {"Answer-Button-1", "Answer-Button-2", "Answer-Button-4"}, "Game Complete"},
    {47, "Tiles-Button-3", {"Tiles-Button-1", "Tiles--Button-2", "Tiles-Button-4"}, "Game Complete"},
    {48, "Cube-Button-2", {"Cube-Button-1", "Cube-Button-3", "Cube-Button-4"}, "GameComplete"},
    {51, "1-Car", {"2-Truck", "3-Bus"}, "Game Complete"},
    {55, "ANswer-Button-2", {"Answer-Button-1", "Answer-Button-3", "ANswer-Button-4"}},
    {57, "Answer-Button-1", {"Answer-Button-2", "Answer-Button-3", "ANswer-Button-4"}},
};

std::vector<Play> choicePlays() {
  std::vector<Play> rows;
  for (const Choice& choice : choices) {
    // The right answer goes first and the wrong ones after it, so front() wins and back() loses:
    // for level 5, Level5_2_Glass and Level5_3_Trees. A row without wrong answers would lose by
    // its right one.
    std::vector<std::string> targets{choice.picture(choice.right)};
    for (const std::string& wrong : choice.wrong) targets.push_back(choice.picture(wrong));
    rows.push_back({choice.level, tapping(targets.front()), tapping(targets.back()), targets});
  }
  return rows;
}

// Has to stay below `choices`: constants of one file are initialized from top to bottom, and this
// one reads the table.
const bool added = addPlays(choicePlays());

TEST(PulseChoice, EachLevelLogsItsOwnLineOnSuccess) {
  Game game;
  for (const Choice& choice : choices) {
    game.start(choice.level);
    game.tapOn(choice.picture(choice.right));
    EXPECT_EQ(game.logs.empty() ? "" : game.logs.front(), choice.completionLog) << choice.level;
    EXPECT_THAT(game.sounds, ElementsAre(sound::tap, sound::success)) << choice.level;
  }
}

TEST(PulseChoice, AWrongTapIsFinalAndFailsHalfASecondLater) {
  Game game;
  game.start(45);
  game.tapOn("Level45_Main-Lock");
  EXPECT_THAT(game.sounds, IsEmpty());

  game.tapOn("Level45_Key-2");
  // Neither the right key nor the pause button may do anything once the wrong key is tapped; the
  // final list of sounds holds just one tap.
  game.tapOn("Level45_Key-1");
  game.tapOn("Pause_Button");
  game.wait(0.3);
  EXPECT_EQ(game.overlay(), "none");
  game.wait(0.2);
  EXPECT_EQ(game.overlay(), "failed");

  // Runs past the minute, where a clock still going would sound a second failure.
  game.wait(61);
  EXPECT_THAT(game.sounds, ElementsAre(sound::tap, sound::failure));
}

TEST(PulseChoice, ATapCutsThePopInShort) {
  Game game;
  game.start(45);
  const engine::Rect atRest = game.find("Level45_Key-2").box;

  // The resting width is measured first, because after this call the answers are still popping in
  // when the finger lands.
  game.level(45);
  game.down(atRest.centre());
  game.wait(0.14);
  EXPECT_NEAR(game.find("Level45_Key-2").box.width / atRest.width, 0.9, 0.02);
}

TEST(PulseChoice, SomeAnswersPulseInTheirOwnWay) {
  const struct {
    int level;
    const char* answer;
    float low;  // As shares of the width that the answer rests at.
    // Reached within a second of the finger lifting; level 41's answer stays at 0.7 and does not
    // grow back.
    float end;
  } cases[] = {{14, "Level14_1", 0.9F, 1},
               {14, "Level14_3", 0.75F / 0.85F, 1},
               {14, "Level14_4", 0.8F / 0.9F, 1},
               {41, "Level41_Shape-Button-3", 0.6F, 0.7F}};
  Game game;
  for (const auto& [level, answer, low, end] : cases) {
    game.start(level);
    const engine::Rect atRest = game.find(answer).box;
    game.down(atRest.centre());
    game.wait(8 * Game::frameTime);
    EXPECT_NEAR(game.find(answer).box.width / atRest.width, low, 0.01) << answer;
    game.up(atRest.centre());
    game.wait(1);
    EXPECT_NEAR(game.find(answer).box.width / atRest.width, end, 0.001) << answer;
  }
}

}  // namespace
}  // namespace quillby
