/*
 * Tests the levels in which one of several candidates must be brought to a place. The table from
 * questions() feeds both the plays registered at static initialisation and the tests that loop
 * over it. A right candidate wins on arrival, a wrong one leads to the failed overlay, and one let
 * go too early returns home.
 */
#include <gtest/gtest.h>

#include "Classes/shell/Sounds.h"
#include "tests/levels/Plays.h"

namespace quillby {
namespace {

using engine::Point;

struct Question {
  int level;
  std::string right;
  std::string wrong;
  std::vector<std::string> targets;
  Point place;    ///< Where a player would take a candidate.
  Point landing;  ///< Where the right one ends.
  // The default reads `right`, which works because that member is declared, and so initialised,
  // earlier. Level 26 overrides it, as the picture found at the landing there has another name.
  std::string landedAs = right;
};

std::vector<Question> questions() {
  return {
      {25, "level25_main_Arrow-5", "level25_main_Arrow-3", {"level25_main_Arrow"}, {560, 586}, {480, 587}},
      {26, "L26_A12", "L26_A14", {"L26_A"}, {653, 201}, {653, 201}, "level26_ans_1"},
      {30, "L30_SIde", "L30_Scrow", {"L30_SIde", "L30_Scrow"}, {235, 419}, {238, 420}},
      {56,
       "Level56_Object-2",
       "Level56_Object-6",
       {"Level56_Object-2", "Level56_Object-1"},
       {407, 366},
       {407, 366}},
      {66,
       "level66_Penal-Block-3",
       "level66_Penal-Block-8",
       {"level66_Penal-Block-3", "level66_Penal-Block-5", "level66_Penal-Block-6"},
       {412, 361},
       {412, 361}},
  };
}

// The candidate's place is looked up when the moves run, while both arguments are copied into the
// closure and outlive the table row they came from.
Play::Moves bringing(const std::string& candidate, Point place) {
  return [=](Game& game) { game.drag({game.placeOf(candidate), place}); };
}

std::vector<Play> rows() {
  std::vector<Play> all;
  for (const Question& q : questions()) {
    all.push_back({q.level, bringing(q.right, q.place), bringing(q.wrong, q.place), q.targets});
  }
  return all;
}

const bool added = addPlays(rows());

TEST(DragToAnswer, ACandidateLetGoEarlyGoesHomeAndOneThatArrivesStays) {
  for (const Question& question : questions()) {
    SCOPED_TRACE(question.level);
    Game game;
    game.start(question.level);
    const Point home = game.placeOf(question.right);
    game.carry(home, home + Point{10, -60});
    EXPECT_EQ(game.placeOf(question.right), home);
    EXPECT_EQ(game.overlay(), "none");

    // The finger goes on past the place, and never lifts.
    game.down(home);
    game.slide(home, question.place);
    // If the candidate still followed the finger it would be dragged away from its landing here,
    // and the distance check below would fail.
    game.slide(question.place, {0, 0});
    game.wait(0.7);
    EXPECT_TRUE(game.hasWon());
    // Compared with the landing and not with the place: in level 25 the finger goes to (560, 586)
    // but the arrow ends at (480, 587).
    EXPECT_LT(distance(game.placeOf(question.landedAs), question.landing), 0.01F);
  }
}

TEST(DragToAnswer, NoSecondCandidateFollowsAWrongOne) {
  for (const Question& question : questions()) {
    SCOPED_TRACE(question.level);
    Game game;
    game.start(question.level);
    const Point right = game.placeOf(question.right);
    // The right candidate comes second, straight after the wrong one. If it could still be picked
    // up, it would win a level that is already lost.
    for (const Point from : {game.placeOf(question.wrong), right}) {
      game.down(from);
      game.move(question.place);
      game.up(question.place);
    }
    // Level 30 shows the failure at once. The others show it within the following second.
    EXPECT_EQ(game.overlay(), question.level == 30 ? "failed" : "none");
    game.wait(1);
    EXPECT_EQ(game.overlay(), "failed");
    EXPECT_FALSE(game.hasWon());
  }
}

TEST(DragToAnswer, OnlyTheWindowFailsOnTheDoorAndTheOtherWindow) {
  for (const Point wrongPlace : {Point{492, 423}, Point{353, 298}}) {
    Game game;
    game.start(30);
    // The first candidate must leave the level undecided, so that the single failure sound counted
    // at the end belongs to the second.
    bringing("L30_Scrow", wrongPlace)(game);
    EXPECT_EQ(game.overlay(), "none");
    bringing("L30_SIde", wrongPlace)(game);
    EXPECT_EQ(game.timesPlayed(sound::failure), 1);
  }
}

TEST(DragToAnswer, AWobblyTapOnAnArrowDecidesNothing) {
  constexpr float wobble = 10;
  std::vector<NodeView> arrows;
  {
    Game game;
    game.start(25);
    // The boxes are read in a game of their own and used in later ones, which relies on the arrows
    // starting in the same places each time.
    arrows = game.visible("level25_main_Arrow");
  }
  for (const NodeView& arrow : arrows) {
    // One game for each arrow, so that the minute is never up.
    Game game;
    game.start(25);
    const engine::Rect box = arrow.box;
    const Point home = box.centre();
    // The centre and four points one unit inside the corners, so even the outermost grips still
    // touch the box.
    for (const Point grip : {home,
                             Point{box.x + 1, box.y + 1},
                             {box.maxX() - 1, box.y + 1},
                             {box.x + 1, box.maxY() - 1},
                             Point{box.maxX() - 1, box.maxY() - 1}}) {
      // Five grips with five slips make 25 tries. At 0.6 seconds of waiting apiece that is 15
      // seconds for one arrow, well within the minute.
      for (const Point slip :
           {Point{-wobble, 0}, {wobble, 0}, {0, -wobble}, {0, wobble}, {-wobble, wobble}}) {
        SCOPED_TRACE(testing::Message() << arrow.name << " gripped at " << testing::PrintToString(grip)
                                        << " slipping by " << testing::PrintToString(slip));
        game.down(grip);
        game.move(grip + slip);
        game.up(grip + slip);
        game.wait(0.6);
        // ASSERT ends the test at the first failure, because the remaining tries would start from
        // a spoilt board.
        ASSERT_EQ(game.overlay(), "none");
        ASSERT_EQ(game.placeOf(arrow.name), home);
      }
    }
  }
}

TEST(DragToAnswer, ABlockThatIsSpringingBackCannotBePicked) {
  Game game;
  game.start(56);
  const Point home = game.placeOf("Level56_Object-2");
  game.drag({home, home + Point{20, 0}});
  // No wait comes before this drag, so it starts while the block is still returning. It aims at
  // the right place, so a block that could be picked up would win.
  game.drag({home, {407, 366}});
  EXPECT_FALSE(game.hasWon());
  EXPECT_EQ(game.placeOf("Level56_Object-2"), home);
}

}  // namespace
}  // namespace quillby
