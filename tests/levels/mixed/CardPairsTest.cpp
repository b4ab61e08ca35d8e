/*
 * Tests the card pairs of level 49, eight cards in two rows of four. Cards are tapped by cell
 * number, and showing() reads back the picture that lies on a cell. Much depends on time: two open
 * cards are judged about a second after the taps, so matchAll and the tests wait between pairs.
 */
#include <gmock/gmock.h>

#include "Classes/shell/Sounds.h"
#include "tests/levels/Plays.h"

namespace quillby {
namespace {

/// Cells are numbered from 0, in reading order.
engine::Point cell(int number) {
  // Cell 5 is the second in the lower row: x = 250 + 180 = 430 and y = 250.
  return {250 + 180 * static_cast<float>(number % 4), number < 4 ? 450.0F : 250.0F};
}

void tapCells(Game& game, const std::vector<int>& cells) {
  for (const int number : cells) game.tap(cell(number));
}

/// The picture that lies uppermost across the whole width of a cell, if any does.
std::string showing(const Game& game, int number) {
  std::string name;
  for (const NodeView& node : game.visible("Level49_")) {
    // A later node is drawn above an earlier one, so the last match wins.
    if (node.box.contains(cell(number) + engine::Point{80, 0})) name = node.name;
  }
  return name;
}

constexpr const char* faceDown = "Level49_Front-Card.png";

void matchAll(Game& game) {
  for (const auto& [first, second] : {std::pair{0, 7}, {1, 3}, {2, 5}, {4, 6}}) {
    // Lets the previous pair be cleared away before the next is tapped.
    game.wait(1.05);
    tapCells(game, {first, second});
  }
}

const bool added = addPlays({{49, matchAll, {}, {faceDown}}});

TEST(CardPairs, APairGoesAndAWrongPairTurnsBack) {
  Game game;
  game.start(49);
  tapCells(game, {0, 0, 7, 1});
  EXPECT_EQ(game.timesPlayed(sound::tap), 2) << "an open card, or a third, cannot be picked";
  game.wait(1);
  // Card 7 has gone with its twin, so this tap does nothing and cards 1 and 2 become the open
  // pair.
  tapCells(game, {7, 1, 2});
  game.wait(1);
  EXPECT_EQ(showing(game, 0) + showing(game, 7), "");
  EXPECT_EQ(showing(game, 1), "Level49_2.png");
  game.wait(1);
  EXPECT_EQ(showing(game, 1), faceDown);
  EXPECT_EQ(showing(game, 2), faceDown);
}

TEST(CardPairs, WaitsForTheFingerToLift) {
  Game game;
  game.start(49);
  game.tap(cell(0));
  game.down(cell(1));
  // Far longer than the usual second, yet the pair stays unjudged while the finger is down.
  game.wait(3);
  EXPECT_EQ(showing(game, 0), "Level49_1.png");
}

TEST(CardPairs, ACardPickedAgainWhileItTurnsBackStaysUp) {
  Game game;
  // The delays cover several moments after the pair has been judged wrong.
  for (const engine::Seconds delay : {1.05, 1.2, 1.4, 1.6}) {
    SCOPED_TRACE(delay);
    game.start(49);
    tapCells(game, {0, 1});
    game.wait(delay);
    game.tap(cell(0));
    game.wait(2);
    EXPECT_EQ(showing(game, 0), "Level49_1.png");
    EXPECT_EQ(showing(game, 1), faceDown);
  }
}

}  // namespace
}  // namespace quillby
