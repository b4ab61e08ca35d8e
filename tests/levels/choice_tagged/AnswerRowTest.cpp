/*
 * Registers plays for levels that show a row of answers, and tests that a drawn order changes
 * where the answers stand but not which one wins. The random source is pinned to a constant to
 * force each of the four orders, and the plays used there find answers by picture name, so the
 * same play serves under all of them. The remaining tests cover a wrong answer's delay and
 * finality, the picture that a right answer uncovers, and the place that a tapped answer moves to.
 */
#include <gtest/gtest.h>

#include <array>

#include "Classes/shell/Sounds.h"
#include "tests/levels/Plays.h"

namespace quillby {
namespace {

using engine::Point;
using Lines = std::vector<std::string>;

Play::Moves tappingAt(Point point) {
  // Copies the point, since the move is kept in the registry after this call returns.
  return [point](Game& game) { game.tap(point); };
}

const bool added = addPlays({
    {27, tapping("L27_0"), tapping("L27_10990"), {"L27_"}},
    {29, tapping("L29_2.png"), tapping("L29_3.png"), {"L29_1.png", "L29_2.png", "L29_3.png", "L29_4.png"}},
    {32, tapping("L32_October"), tapping("L32_July"), {"L32_"}},
    {33, tapping("L33_12"), tapping("L33_1.png"), {"L33_"}},
    {34, tapping("L34-Hexagon"), tapping("L34-Octagon"), {"L34-"}},
    // The losing element is the winner's neighbour, and looks just like it.
    {35, tappingAt({339, 474}), tappingAt({278, 425}), {"L35_Element"}},
    {83, tapping("L83_Answer-Button-2"), tapping("L83_Answer-Button-1"), {"L83_Answer-Button"}},
    {84, tapping("L84_Answer-Button-3"), tapping("L84_Answer-Button-6"), {"L84_Answer-Button"}},
    {85, tapping("L85_Answer-Button-2"), tapping("L85_Answer-Button-3"), {"L85_Answer-Button"}},
    {86, tapping("L86_Answer-Button-2"), tapping("L86_Answer-Button-4"), {"L86_Answer-Button"}},
    {87, tapping("L87_Answer-Button-4"), tapping("L87_Answer-Button-1"), {"L87_Answer-Button"}},
    {90, tapping("L90_Answer-Button-4"), tapping("L90_ANswer-Button-3"), {"L90_"}},
});

TEST(ShuffledAnswerRow, TheDrawnRowDealsTheAnswersOntoTheSlots) {
  // One inner array per drawn row, with the columns in the order of the names read below: 0,
  // 10990, 140, 70.
  const std::array<std::array<float, 4>, 4> xOfAnswers{
      {{181, 425, 655, 883}, {181, 883, 655, 425}, {425, 655, 883, 181}, {655, 425, 181, 883}}};
  // The low two bits choose the row: 0xFFFFFFFE & 3 = 2. As a signed 32-bit number it would be -2,
  // which a plain remainder by 4 would leave as a negative index.
  for (const unsigned number : {0U, 1U, 2U, 3U, 0xFFFFFFFEU}) {
    Game game({.random = always(number)});
    game.start(27);
    const auto x = [&](const char* answer) { return game.placeOf(answer).x; };
    EXPECT_EQ((std::array{x("L27_0"), x("L27_10990"), x("L27_140"), x("L27_70")}), xOfAnswers[number & 3]);
  }
}

TEST(ShuffledAnswerRow, IsWonAndLostByTheSameAnswersUnderEveryRow) {
  for (unsigned row = 0; row < 4; ++row) {
    Game game({.random = always(row)});
    for (const int level : {27, 32, 33, 34, 83, 85, 86, 87, 90}) {
      SCOPED_TRACE(testing::Message() << "level " << level << ", row " << row);
      game.start(level);
      plays().at(level).win(game);
      EXPECT_TRUE(game.hasWon());

      game.start(level);
      plays().at(level).lose(game);
      game.wait(0.6);
      EXPECT_EQ(game.overlay(), "failed");
      EXPECT_FALSE(game.hasWon());
    }
  }
}

TEST(AnswerRow, AWrongAnswerIsFinalAndFailsAtOnceOrAfterAPause) {
  Game game;
  for (const int level : {27, 29, 32, 33, 34, 35, 83, 84, 85, 86, 87, 90}) {
    SCOPED_TRACE(level);
    // Levels 83 to 87 show the overlay at once; the rest show it between 0.4 and 0.6 seconds after
    // the tap.
    const bool atOnce = level >= 83 && level <= 87;
    game.start(level);
    plays().at(level).lose(game);
    game.wait(0.4);
    EXPECT_EQ(game.overlay(), atOnce ? "failed" : "none");
    // A right answer during the pause must be ignored, or the sounds below would hold more than
    // one tap and one failure.
    if (!atOnce) plays().at(level).win(game);
    game.wait(0.2);
    EXPECT_EQ(game.sounds, (Lines{sound::tap, sound::failure}));
  }
}

TEST(AnswerRow, AWrongAnswerInTheLastMomentFailsOnlyOnce) {
  Game game;
  game.start(33);
  game.wait(58.7);
  game.tapOn("L33_None");
  // Ends at 60.7 seconds, past the minute, so a clock still running would add a second failure.
  game.wait(2);
  EXPECT_EQ(game.sounds, (Lines{sound::tap, sound::failure}));
}

TEST(AnswerRow, OnlyTheRightAnswerUncoversTheSolution) {
  Game game;
  for (const int level : {83, 86}) {
    const std::string prefix = 'L' + std::to_string(level);
    game.start(level);
    game.tapOn(prefix + "_Question");
    EXPECT_EQ(game.sounds, Lines{});
    plays().at(level).lose(game);
    EXPECT_FALSE(game.shows(prefix + "_Answer.png"));

    game.start(level);
    // Read before the win, which hides the question.
    const Point asked = game.placeOf(prefix + "_Question");
    plays().at(level).win(game);
    EXPECT_EQ(game.placeOf(prefix + "_Answer.png"), asked);
    EXPECT_FALSE(game.shows(prefix + "_Question"));
  }
}

TEST(AnswerRow, ThePictureSumTakesInWhicheverAnswerIsTapped) {
  Game game;
  for (const auto& [answer, verdict] :
       {std::pair{"L29_2.png", "Right Answer"}, {"L29_4.png", "Wrong Answer"}}) {
    game.start(29);
    game.tapOn(answer);
    EXPECT_EQ(game.placeOf(answer), (Point{781, 500}));
    EXPECT_EQ(game.timesLogged(verdict), 1);
  }
}

}  // namespace
}  // namespace quillby
