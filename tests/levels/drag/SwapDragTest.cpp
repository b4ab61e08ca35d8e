/*
 * Tests levels 1, 15 and 93, in which a piece dropped on another changes places with it. layoutOf
 * turns the board into a string with one character for each slot, and arrange reads that string
 * before every swap to choose the next drag. The registered plays and most tests are built on
 * these two. Levels 1 and 93 are won by the arrangement itself, while level 15 is judged when OK
 * is tapped.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "Classes/levels/drag/Level1Layout.h"
#include "Classes/levels/drag/Level93Layout.h"
#include "Classes/shell/Sounds.h"
#include "tests/levels/Plays.h"

namespace quillby {
namespace {

using engine::Point;

constexpr const char* tile = "Level1_Block-";
constexpr const char* apple = "Level15_Apple-";
constexpr const char* hanky = "level93_Hankies-";
constexpr std::array<Point, 4> appleSlots{{{200, 300}, {425, 300}, {650, 300}, {875, 300}}};

/// The digit in the name of the picture on each slot, or '-' for an empty one.
std::string layoutOf(const Game& game, const std::string& prefix, const auto& slots) {
  std::string digits(slots.size(), '-');
  for (const NodeView& piece : game.visible(prefix)) {
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
      // A piece that is held or moving lies on no slot, and its slot stays '-'. Just one character
      // after the prefix is read.
      if (distance(piece.box.centre(), slots[slot]) < 0.01F) digits[slot] = piece.name[prefix.size()];
    }
  }
  return digits;
}

/// Swaps pieces until the slots hold `wanted`, or the level is won on the way.
void arrange(Game& game, const std::string& prefix, const auto& slots, const std::string& wanted) {
  for (std::size_t slot = 0; slot < slots.size() && !game.hasWon(); ++slot) {
    // The search begins at the current slot, so slots already settled are not disturbed. From
    // "3142" to "1234" the steps are "1342", "1243" and "1234". With repeated digits the first
    // unsettled copy is taken.
    const std::size_t from = layoutOf(game, prefix, slots).find(wanted[slot], slot);
    ASSERT_NE(from, std::string::npos);
    if (from != slot) game.drag({slots[from], slots[slot]});
  }
}

void winWithApples(Game& game) {
  arrange(game, apple, appleSlots, "1234");
  game.tapOn("Level12_OK");
}

const bool added = addPlays({
    {1, [](Game& game) { arrange(game, tile, level1::slotPoints, "12345678"); }, {}, {tile}},
    {15, winWithApples, tapping("Level12_OK"), {apple, "Level12_OK"}},
    {93, [](Game& game) { arrange(game, hanky, level93::slotPoints, "1111222233334444"); }, {}, {hanky}},
});

TEST(SwapDrag, WireTilesThatLookAlikeGoEitherWayRound) {
  for (const std::string solved : {"12345678", "13245678", "12345768", "13245768"}) {
    Game game;
    game.start(1);
    // Brings about the solved order with its ends exchanged, such as "82345671", so that the one
    // drag below completes it.
    arrange(game, tile, level1::slotPoints, '8' + solved.substr(1, 6) + '1');
    EXPECT_FALSE(game.hasWon());
    game.drag({level1::slotPoints.front(), level1::slotPoints.back()});
    EXPECT_EQ(layoutOf(game, tile, level1::slotPoints), solved);
    EXPECT_TRUE(game.hasWon()) << solved;
  }
}

TEST(SwapDrag, TheWireNeverStartsSolved) {
  // No pass at all; a pass that moves nothing; a pass that only exchanges tiles 2 and 3.
  const std::vector<std::vector<std::uint32_t>> rigs{
      {0}, {1, 1, 2, 3, 4, 5, 6, 7, 0}, {1, 1, 1, 3, 4, 5, 6, 7, 0}};
  for (const auto& rig : rigs) {
    std::vector<std::uint32_t> draws;
    std::size_t drawn = 0;
    // The draws are still empty while the game is built, so building it uses up none of the rig.
    // Once the rig runs out, the source yields 0.
    Game game({.random = [&] { return drawn < draws.size() ? draws[drawn++] : 0; }});
    draws = rig;
    game.start(1);
    game.tap({900, 100});
    EXPECT_FALSE(game.hasWon()) << layoutOf(game, tile, level1::slotPoints);
  }
}

TEST(SwapDrag, ADropSwapsOnlyWithinReachOfAnotherPiece) {
  struct Case {
    Point drop;
    const char* layout;
    int clicks;
  };
  for (const auto& [drop, layout, clicks] :
       {Case{{425, 379}, "1342", 2}, {{425, 381}, "3142", 1}, {{210, 300}, "3142", 1}}) {
    Game game;
    game.start(15);
    game.drag({appleSlots[0], drop});
    EXPECT_EQ(layoutOf(game, apple, appleSlots), layout);
    EXPECT_EQ(game.timesPlayed(sound::tap), clicks);
  }
}

TEST(SwapDrag, ADropBetweenTwoPiecesTakesTheLowerNumbered) {
  Game game;
  game.start(93);
  const auto& places = level93::slotPoints;
  // The result below holds for this starting order alone, so the test stops if it differs.
  ASSERT_EQ(layoutOf(game, hanky, places), "2222444411113333");
  // Hanky 4 lies on place 12, and hanky 16 nearer to the drop, on place 7.
  game.drag({places[0], {802, 177}});
  EXPECT_EQ(layoutOf(game, hanky, places), "1222444411123333");
}

TEST(SwapDrag, TheApplesWaitForOk) {
  Game game;
  game.start(15);
  arrange(game, apple, appleSlots, "1234");
  EXPECT_FALSE(game.hasWon());
  // Passing through the solved order must leave no trace: what counts is the order when OK is
  // tapped.
  arrange(game, apple, appleSlots, "1243");
  game.tapOn("Level12_OK");
  // With the later wait of 0.2, this places the failure between 0.4 and 0.6 seconds after the tap.
  game.wait(0.4);
  EXPECT_EQ(game.overlay(), "none");
  game.wait(0.2);
  EXPECT_EQ(game.overlay(), "failed");
}

}  // namespace
}  // namespace quillby
