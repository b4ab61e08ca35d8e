// The levels in which every piece has one target of its own.

#include <gmock/gmock.h>

#include <set>

#include "Classes/frame/Numbered.h"
#include "Classes/shell/Sounds.h"
#include "tests/levels/Plays.h"

namespace quillby {
namespace {

using engine::Point;
using testing::ElementsAre;

// One step of a solution: a piece by name, and the point where it belongs.
struct Move {
  std::string piece;
  Point target;
};

// One level as data. The targets come from `shadow` if it is set, and otherwise from `places`,
// which then needs at least `count` entries.
struct Board {
  int level = 0;
  std::string piece;
  std::string shadow;         ///< Where the targets show as shadows.
  std::vector<Point> places;  ///< Where they do not. The origin stands for a piece that is not loose.
  int count = 0;
  // The piece jumps onto its target as soon as it is near, with the finger still down. Otherwise
  // it stays under the finger until let go.
  bool snapsWhileHeld = false;
  // The last piece wins on arrival, without waiting for the finger to lift.
  bool winsWhileHeld = false;

  std::vector<Move> moves(const Game& game) const {
    std::vector<Move> all;
    for (int k = 1; k <= count; ++k) {
      // Pieces are numbered from 1 and places from 0. In level 82 the entries for pieces 1 and 6
      // are the origin, so its count of 12 yields ten moves.
      const Point target = shadow.empty() ? places[k - 1] : game.placeOf(numbered(shadow, k));
      if (target != Point{}) all.push_back({numbered(piece, k), target});
    }
    return all;
  }
};

// Must stay above `added`: globals of one file are initialised from top to bottom, and the plays
// are built from this table. The same goes for sidePanel.
const std::vector<Board> boards{
    {.level = 6,
     .piece = "Level6_Object %d.png",
     .shadow = "Level6_Object-%d_Shadow",
     .count = 4,
     .snapsWhileHeld = true},
    {.level = 28,
     .piece = "L27_P%d.png",
     .places = {{501, 238}, {222, 226}, {599, 160}, {762, 314}, {634, 285}, {356, 314}, {722, 383}},
     .count = 7,
     .snapsWhileHeld = true,
     .winsWhileHeld = true},
    {.level = 54,
     .piece = "Level54_Cut-Part-%d.png",
     .places = {{401, 369}, {396, 482}, {407, 253}, {587, 516}, {592, 225}, {597, 316}, {592, 417}},
     .count = 7,
     .snapsWhileHeld = true},
    {.level = 60, .piece = "Level60_Chick-%d.png", .shadow = "Level60_Chick-%d_SHadow", .count = 6},
    {.level = 77, .piece = "level77_Flower-%d.png", .shadow = "level77_Flower-%d_Shadow", .count = 15},
    {.level = 80,
     .piece = "level80_Octopas-%d.png",
     .shadow = "level80_Octopas-%d_Shadow",
     .count = 4,
     .snapsWhileHeld = true,
     .winsWhileHeld = true},
};

// Kept out of `boards` because a piece here changes its picture when it is picked up, while the
// shared tests look a piece up by one name throughout.
const Board sidePanel{.level = 82,
                      .piece = "L82_Cutted Part %d_Penal.png",
                      .places = {{},
                                 {285, 557},
                                 {430, 571},
                                 {557, 559},
                                 {162, 470},
                                 {},
                                 {431, 474},
                                 {578, 475},
                                 {142, 372},
                                 {289, 374},
                                 {453, 375},
                                 {580, 374}},
                      .count = 12};

/// Picks up what lies at `from` and holds it at `to`, without passing over anything between.
void hold(Game& game, Point from, Point to) {
  game.down(from);
  game.move(to);
}

// The wait gives a dropped piece time to settle before its place is read or the next one is picked
// up.
void put(Game& game, Point from, Point to) {
  hold(game, from, to);
  game.up(to);
  game.wait(0.6);
}

Play playOf(const Board& board) {
  // The board is captured by copy, so the play does not depend on the caller's object.
  Play play{.level = board.level, .win = [board](Game& game) {
              // The moves are worked out once, before the first carry, so a shadow that changes
              // during play does no harm. The place of a piece is read just before it is carried.
              for (const Move& move : board.moves(game)) game.carry(game.placeOf(move.piece), move.target);
            }};
  for (int k = 1; k <= board.count; ++k) {
    // The same rule as in Board::moves: a piece whose place is the origin is no target.
    if (board.places.empty() || board.places[k - 1] != Point{})
      play.targets.push_back(numbered(board.piece, k));
  }
  return play;
}

// The centres of the visible copies of one kind, in drawing order. The tests count on two copies
// at the start, and at() throws if there are fewer.
std::vector<Point> hankies(const Game& game, int kind) {
  std::vector<Point> places;
  for (const NodeView& hanky : game.visible(numbered("L81_Hankies-%d", kind)))
    places.push_back(hanky.box.centre());
  return places;
}

/// Odd kinds go from the first copy to the second, and even kinds the other way.
void pairHankies(Game& game) {
  for (int kind = 1; kind <= 4; ++kind) {
    const std::vector<Point> twins = hankies(game, kind);
    // For kind 1 the indices are 0 and 1, for kind 2 they are 1 and 0.
    game.carry(twins.at(1 - kind % 2), twins.at(kind % 2));
  }
}

void mismatchHankies(Game& game) { put(game, hankies(game, 1).at(0), hankies(game, 2).at(0)); }

std::vector<Play> ownTargetPlays() {
  std::vector<Play> rows{playOf(sidePanel), {81, pairHankies, mismatchHankies, {"L81_Hankies"}}};
  for (const Board& board : boards) rows.push_back(playOf(board));
  return rows;
}

const bool added = addPlays(ownTargetPlays());

class OwnTarget : public testing::TestWithParam<Board> {
 protected:
  void SetUp() override {
    game.start(board.level);
    // Read at the start, while the shadows can still be looked up. The tests then index this list
    // and do not ask the board again.
    moves = board.moves(game);
  }

  bool standsAt(const Move& move, Point at) const { return distance(game.placeOf(move.piece), at) < 0.01F; }

  const Board& board = GetParam();
  Game game;
  std::vector<Move> moves;
};

TEST_P(OwnTarget, APieceOnAnothersTargetGoesHome) {
  const Point home = game.placeOf(moves[0].piece);
  // The second piece's target is a real one, but wrong for the first piece. It must follow the
  // finger there without sticking, and going home must not count as a failure.
  hold(game, home, moves[1].target);
  EXPECT_TRUE(standsAt(moves[0], moves[1].target));
  game.up(moves[1].target);
  game.wait(0.6);
  EXPECT_TRUE(standsAt(moves[0], home));
  EXPECT_EQ(game.overlay(), "none");
}

TEST_P(OwnTarget, APieceNearItsTargetLandsOnItAndStays) {
  const Move& move = moves[0];
  // 30 in both directions is about 42 from the target: near enough to land, yet far enough to tell
  // a piece that has snapped from one that has not.
  const Point near = move.target + Point{30, 30};
  hold(game, game.placeOf(move.piece), near);
  game.wait(0.6);
  EXPECT_TRUE(standsAt(move, board.snapsWhileHeld ? move.target : near));
  game.up(near);
  game.wait(0.6);
  EXPECT_TRUE(standsAt(move, move.target));

  // A landed piece is out of play, so trying to pull it away must leave it where it is.
  hold(game, move.target, {500, 600});
  EXPECT_TRUE(standsAt(move, move.target));
}

TEST_P(OwnTarget, IsSolvedOnlyByItsLastPiece) {
  // Copied before pop_back, which destroys the element that a reference would point to.
  const Move last = moves.back();
  moves.pop_back();
  for (const Move& move : moves) put(game, game.placeOf(move.piece), move.target);
  EXPECT_FALSE(game.hasWon());

  hold(game, game.placeOf(last.piece), last.target);
  game.wait(0.6);
  // The wait rules out a late win, so boards without winsWhileHeld must stay open until the finger
  // lifts.
  EXPECT_EQ(game.hasWon(), board.winsWhileHeld);
  game.up(last.target);
  game.wait(0.6);
  EXPECT_TRUE(game.hasWon());
}

// The level number becomes the suffix of the test's name. gtest demands unique names, so a level
// may stand in the table once.
INSTANTIATE_TEST_SUITE_P(Levels, OwnTarget, testing::ValuesIn(boards),
                         [](const auto& row) { return std::to_string(row.param.level); });

TEST(OwnTargetMatch, APieceOnItsWayHomeIsOutOfReachUnlessItIsAChick) {
  for (const Board& board : boards) {
    if (board.level == 28) continue;  // Its parts are home at once.
    Game game;
    game.start(board.level);
    const std::string piece = numbered(board.piece, 1);
    game.drag({game.placeOf(piece), game.placeOf(piece) + Point{0, 20}});
    // Forgets the sounds of the first drag, so a tap counted below can come only from the press
    // that follows.
    game.sounds.clear();
    // Aims at where the piece is now, on its way home, and not at its home.
    game.down(game.placeOf(piece));
    EXPECT_EQ(game.timesPlayed(sound::tap), board.level == 60 ? 1 : 0) << board.level;
  }
}

TEST(OwnTargetMatch, TheFullPictureReplacesTheSolvedJigsaw) {
  Game game;
  game.start(54);
  EXPECT_FALSE(game.shows("Level54_Full-Image"));
  plays().at(54).win(game);
  // A count of one proves that the single pieces are gone, as the full picture has the same
  // prefix.
  EXPECT_EQ(game.visible("Level54_").size(), 1);
  EXPECT_TRUE(game.shows("Level54_Full-Image"));
}

TEST(SidePanelJigsaw, APanelPictureTurnsIntoItsPieceAndBack) {
  const std::string onPanel = "L82_Cutted Part 2_";
  const std::string piece = "L82_Part 2_";
  Game game;
  game.start(82);
  const Point home = game.placeOf(onPanel);

  // Index 2 is the target of piece 3, so piece 2 must go back to the panel when it is let go.
  hold(game, home, sidePanel.places[2]);
  EXPECT_FALSE(game.shows(onPanel));
  EXPECT_EQ(game.placeOf(piece), sidePanel.places[2]);
  game.up(sidePanel.places[2]);
  EXPECT_TRUE(game.shows(onPanel));
  EXPECT_FALSE(game.shows(piece));

  // The drop is about 64 off the piece's own target, at index 1, and still lands on it.
  put(game, home, sidePanel.places[1] + Point{45, -45});
  // The piece has left the panel, so dragging from its old spot must neither bring it back nor
  // move it.
  put(game, home, {500, 200});
  EXPECT_FALSE(game.shows(onPanel));
  EXPECT_EQ(game.placeOf(piece), sidePanel.places[1]);
  EXPECT_THAT(game.sounds, ElementsAre(sound::tap, sound::tap, sound::put, sound::tap));
}

TEST(HankyPairs, EachOfTheFourLayoutsCanBeWon) {
  std::set<std::vector<float>> layouts;
  // Four neighbouring numbers, used as the constant random draw. The set drops duplicates, so four
  // entries at the end prove that four different layouts came up.
  for (std::uint32_t number = 4; number < 8; ++number) {
    Game game({.random = always(number)});
    game.start(81);
    std::vector<float> layout;
    for (const NodeView& hanky : game.visible("L81_Hankies")) layout.push_back(hanky.box.x);
    layouts.insert(layout);
    pairHankies(game);
    EXPECT_TRUE(game.hasWon()) << number;
    EXPECT_FALSE(game.shows("L81_Hankies")) << number;
  }
  EXPECT_EQ(layouts.size(), 4);
}

TEST(HankyPairs, OnlyLettingGoOfAMovedHankyFails) {
  Game game;
  game.start(81);
  const Point cell = hankies(game, 1).at(0);
  // A cancelled drag puts the hanky back in its cell, and the tap after it moves nothing. Neither
  // may decide the level.
  hold(game, cell, {512, 540});
  game.cancel();
  EXPECT_THAT(hankies(game, 1), testing::Contains(cell));
  game.tap(cell);
  EXPECT_EQ(game.overlay(), "none");

  // Five units are enough for the release to count as a wrong pair.
  game.drag({cell, cell + Point{5, 0}});
  EXPECT_EQ(game.overlay(), "failed");
}

}  // namespace
}  // namespace quillby
