/*
 * Tests two levels in which a code is entered key by key: digits in level 8 and letter tiles in
 * level 24. pressing and spelling turn a string into taps, for the registered plays as well as the
 * tests. Level 8 judges itself at the third digit, while level 24 collects letters until OK is
 * tapped and can be emptied with Clear.
 */
#include <gmock/gmock.h>

#include "Classes/levels/mixed/Level24Layout.h"
#include "Classes/shell/Sounds.h"
#include "tests/levels/Plays.h"

namespace quillby {
namespace {

Play::Moves pressing(const std::string& keys) {
  return [keys](Game& game) {
    for (const char key : keys) game.tapOn(std::string("Level8_") + key);
  };
}

/// Taps the first tile of each letter, and Clear for '<'.
void spell(Game& game, std::string_view letters) {
  for (const char letter : letters) {
    // The position counts from 0 and the tiles from 1. For '<' the number is not used, since the
    // next statement picks Clear.
    const std::string tile = std::to_string(level24::tileLetters.find(letter) + 1);
    game.tapOn(letter == '<' ? "Level24_main_Clear" : "Level24_main_Alphabet_" + tile + ".png");
    // Outlasts the lock that follows a tap; without the wait the next letter would be ignored.
    game.wait(0.55);
  }
}

Play::Moves spelling(const std::string& letters) {
  // Holds its own copy of the letters, because spell takes a mere view of them.
  return [letters](Game& game) {
    spell(game, letters);
    game.tapOn("Level24_main_OK");
  };
}

const bool added = addPlays({
    {8, pressing("111"), pressing("321"), {"Level8_1", "Level8_2", "Level8_3"}},
    {24,
     spelling("THAT"),
     spelling("HAT"),
     {"Level24_main_Alphabet", "Level24_main_OK", "Level24_main_Clear"}},
});

TEST(DigitKeys, FillTheDisplaysFromTheRightAndAreJudgedAtTheThird) {
  Game game;
  game.start(8);
  pressing("23")(game);
  game.wait(1);
  EXPECT_EQ(game.overlay(), "none");
  pressing("1")(game);
  EXPECT_EQ(game.timesLogged("Game Failed"), 1);

  std::vector<std::string> rightToLeft;
  for (const NodeView& node : game.visible("Level8_")) {
    // The height keeps the entered digits and leaves out whatever else shares the prefix. They are
    // expected in the order pressed: 2, 3, 1.
    if (node.box.centre().y > 400) rightToLeft.push_back(node.name);
  }
  EXPECT_THAT(rightToLeft, testing::ElementsAre("Level8_2.png", "Level8_3.png", "Level8_1.png"));
}

TEST(LetterTiles, PassOnlyTheExactWordSinceTheLastClear) {
  // "THAT<" fails because Clear has emptied the word, and "DT<THAT" wins because the letters
  // before Clear no longer count.
  const std::pair<std::string, bool> cases[]{{"HTHAT", false}, {"TTHAT", false}, {"THATT", false},
                                             {"THDAT", false}, {"THA", false},   {"", false},
                                             {"THAT<", false}, {"DT<THAT", true}};
  Game game;
  for (const auto& [letters, wins] : cases) {
    game.start(24);
    spelling(letters)(game);
    EXPECT_EQ(game.hasWon(), wins) << letters;
    EXPECT_EQ(game.overlay(), wins ? "none" : "failed") << letters;
  }
}

TEST(LetterTiles, TakeEitherTAndNoTapDuringTheLock) {
  Game game;
  game.start(24);
  game.tapOn("Level24_main_Alphabet_9");
  // Tapped straight after tile 9, so the lock swallows it. If it counted, the word would have five
  // letters and lose. Tile 9 gives the first T, and spelling uses the other T tile for the last.
  game.tapOn("Level24_main_Alphabet_2");
  game.wait(0.5);
  spelling("HAT")(game);
  EXPECT_TRUE(game.hasWon());
  EXPECT_THAT(game.logs, testing::IsSupersetOf({"First time in 9 T", "second time in 5 T",
                                                "check_tag====1003", "last_check===4"}));
}

TEST(LetterTiles, ShowEightLettersAtMostAndStartAgainAfterClear) {
  Game game;
  game.start(24);
  // Nine taps, of which the last must add no picture.
  spell(game, "AAAAAAAAA");
  EXPECT_EQ(game.visible("level24_main_alphabate").size(), 8);
  spell(game, "<H");
  ASSERT_EQ(game.visible("level24_main_alphabate").size(), 1);
  // After Clear the next letter stands at the start of the row again, not behind the eight that
  // were removed.
  EXPECT_NEAR(game.placeOf("level24_main_alphabate_button_6").x, 164, 0.01);
}

TEST(LetterTiles, RunOnInSilenceAfterAHintTapWithNoneLeft) {
  Game game;
  // Set before the level starts, so that the tap on the hint finds none left.
  game.set("HintValue", 0);
  game.start(24);
  game.tapOn("Hint_Button");
  EXPECT_THAT(game.sounds, testing::IsEmpty());
  spelling("THAT")(game);
  game.wait(2.1);
  // Winning level 24 moves the stored level on to 25, which shows that the hint tap did not halt
  // the game.
  EXPECT_EQ(game.get("LastClass"), 25);
}

}  // namespace
}  // namespace quillby
