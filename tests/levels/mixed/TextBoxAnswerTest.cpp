/*
 * Plays the two levels answered by typing into text boxes, 12 and 13. The moves tap each box in
 * turn, type its text and then tap OK, which gives the verdict; the tests vary the texts and look
 * at the Clear button, the keyboard and the hint button. Level 13 uses buttons named for level 12,
 * so the same moves serve both.
 */
#include <gmock/gmock.h>

#include "Classes/shell/Sounds.h"
#include "tests/levels/Plays.h"

namespace quillby {
namespace {

using Texts = std::vector<std::string>;

std::vector<NodeView> boxesOf(const Game& game) {
  return game.visible("Level" + std::to_string(game.levelNumber()) + "_Textbox");
}

void fillIn(Game& game, const Texts& texts) {
  // Text i goes to box i in the order the view lists them. Surplus boxes stay empty, and a text
  // without a box makes at() throw.
  const std::vector<NodeView> boxes = boxesOf(game);
  for (std::size_t i = 0; i < texts.size(); ++i) {
    game.tap(boxes.at(i).box.centre());
    game.type(texts[i]);
  }
}

// With no texts it only taps OK, which is the losing play of both levels.
Play::Moves answering(const Texts& texts) {
  return [texts](Game& game) {
    fillIn(game, texts);
    game.tapOn("Level12_OK");
  };
}

const Texts unscrambled{"axe", "egg", "eye", "gun"};
const Texts missingLetters{"ai", "nc", "u", "s", "ee"};

const bool added = addPlays({
    {12, answering(unscrambled), answering({}), {"Level12_OK", "Level12_Clear", "Level12_Textbox"}},
    {13, answering(missingLetters), answering({}), {"Level12_"}},
});

TEST(TextBoxAnswer, WantsEachWordWholeInItsOwnBoxInAnyCase) {
  const struct {
    int level;
    // A space counts as a letter, so "ax " loses, and right words in swapped boxes lose too. Level
    // 13 takes nv and mc as well as nc for its second box, but not nm.
    Texts texts;
    bool wins;
  } cases[]{
      {12, {"AxE", "EGG", "eYe", "guN"}, true},
      {12, {"axes", "egg", "eye", "gun"}, true},  // No room for the s.
      {12, {"ax ", "egg", "eye", "gun"}, false},
      {12, {"axe", "gun", "eye", "egg"}, false},
      {12, {"axe", "egg", "eye", "gu"}, false},
      {13, {"aI", "nv", "U", "S", "Ee"}, true},
      {13, {"ai", "MC", "u", "s", "ee"}, true},
      {13, {"ai", "nm", "u", "s", "ee"}, false},
      {13, {"ai", "nc", "s", "u", "ee"}, false},
      {13, {"ai", "nc", "u", "s", "e"}, false},
  };
  Game game;
  for (const auto& [level, texts, wins] : cases) {
    SCOPED_TRACE(testing::PrintToString(texts));
    game.start(level);
    answering(texts)(game);
    game.wait(0.6);
    EXPECT_EQ(game.hasWon(), wins);
    EXPECT_EQ(game.overlay(), wins ? "none" : "failed");
  }
}

TEST(TextBoxAnswer, ClearEmptiesEveryBoxWithoutJudging) {
  Game game;
  game.start(13);
  fillIn(game, {"xx", "xx", "x", "x", "xx"});
  game.tapOn("Level12_Clear");
  // Five boxes tapped and one Clear make six sounds, and no verdict is among them.
  EXPECT_EQ(game.timesPlayed(sound::tap), 6);
  // Typing into boxes that still held the x's would spoil the answer, so the win shows that they
  // were emptied.
  answering(missingLetters)(game);
  EXPECT_TRUE(game.hasWon());
}

TEST(TextBoxAnswer, HidesTheKeyboardWhereEachLevelAsks) {
  constexpr engine::Point sky{500, 150};
  constexpr engine::Point hintButton{166, 705};
  const struct {
    int level;
    int box;
    engine::Point tap;
    // Boxes count from 1. In level 13 a tap on the sky keeps the keyboard, and one on the hint
    // button hides it from box 3 but not from box 1.
    bool stillEditing;
  } cases[]{{12, 1, sky, false}, {13, 3, sky, true}, {13, 3, hintButton, false}, {13, 1, hintButton, true}};
  Game game;
  game.set("HintValue", 0);
  for (const auto& [level, box, tap, stillEditing] : cases) {
    game.start(level);
    game.tap(boxesOf(game).at(box - 1).box.centre());
    game.tap(tap);
    EXPECT_EQ(game.engine().wantsText(), stillEditing) << level << " box " << box;
  }
}

TEST(TextBoxAnswer, RunsOnAfterAHintTapWithNoneLeft) {
  Game game;
  game.set("HintValue", 0);
  game.start(13);
  game.tapOn("Hint_Button");
  EXPECT_THAT(game.sounds, testing::ElementsAre(sound::button));
  answering(missingLetters)(game);
  // Long enough after the win for the game to move on and store level 14.
  game.wait(2.1);
  EXPECT_EQ(game.get("LastClass"), 14);
}

}  // namespace
}  // namespace quillby
