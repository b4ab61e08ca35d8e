// The levels whose pieces fill the cells of a board.

#include <gmock/gmock.h>

#include <algorithm>

#include "Classes/frame/Numbered.h"
#include "Classes/shell/Sounds.h"
#include "tests/levels/Plays.h"

namespace quillby {
namespace {

using engine::Point;
using testing::ElementsAre;

constexpr const char* ok = "Level12_OK_Button.png";

struct Move {
  int picture;
  Point to;
};

struct Solution {
  std::string pieces;  ///< The pattern of their pictures' names.
  std::string button;  ///< Empty where the board judges by itself.
  std::vector<Move> moves;
  std::pair<int, int> twins;  ///< Two moves, counted from 0, whose pictures may be exchanged.
};

// Later cells come first, so that each drop has free neighbours that are tried before its own cell.
const std::map<int, Solution>& solutions() {
  // The plays keep references into this table, so it has to live as long as the program and stay
  // unchanged. As a local static it is also built on first use, whichever initializer asks first.
  static const std::map<int, Solution> all{
      {52,
       {"Level52_Object-%d.png",
        ok,
        {{2, {627, 265}}, {4, {437, 272}}, {3, {720, 180}}, {2, {437, 460}}, {1, {717, 459}}},
        {}}},
      {53,
       {"Level53_Block-%d.png",
        ok,
        {{7, {538, 440}}, {1, {538, 309}}, {6, {672, 440}}, {4, {673, 572}}, {2, {403, 440}}},
        {2, 4}}},
      {64,
       {"level64_Block-%d.png",
        "Level24_main_OK_Button.png",
        {{7, {512, 272}}, {1, {648, 402}}, {6, {512, 402}}, {8, {377, 402}}, {5, {647, 537}}},
        {0, 1}}},
      {69,
       {"level69_Block-%d.png",
        "",
        {{4, {649, 416}},
         {9, {544, 417}},
         {6, {438, 418}},
         {5, {650, 523}},
         {7, {543, 522}},
         {3, {438, 523}},
         {2, {652, 627}},
         {1, {544, 627}},
         {8, {439, 627}}},
        {3, 5}}},
      {71,
       {"level71_Extra Letters_%d.png",
        "",
        {{6, {586, 200}},
         {1, {488, 200}},
         {5, {390, 200}},
         {6, {684, 295}},
         {2, {488, 295}},
         {4, {390, 295}},
         {1, {684, 390}},
         {2, {586, 390}},
         {3, {390, 390}},
         {5, {684, 485}},
         {4, {586, 485}},
         {3, {488, 485}}},
        {}}},
      {75,
       {"level75_Penal_Lettrs_%d.png",
        ok,
        {{5, {794, 385}},
         {10, {700, 385}},
         {8, {606, 385}},
         {3, {512, 385}},
         {9, {418, 385}},
         {4, {324, 385}},
         {12, {230, 385}}},
        {}}},
      {88,
       {"L88_p%d.png",
        ok,
        {{6, {775, 380}},
         {5, {512, 381}},
         {4, {241, 381}},
         {3, {774, 556}},
         {2, {510, 556}},
         {1, {242, 555}}},
        {}}}};
  return all;
}

/// Where a piece with this picture waits: of several, the one farthest from the middle of the screen.
Point waiting(const Game& game, const std::string& picture) {
  // Placed pieces are nearer the middle than waiting ones: on level 71 a 4 waiting at x 940 is 403
  // away, one placed at x 390 only 147.
  const auto away = [](const NodeView& node) { return std::abs(node.box.centre().x - 537); };
  const std::vector<NodeView> copies = game.visible(picture);
  // std::ranges::max needs at least one element, so a picture with no visible copy is handled
  // apart.
  return copies.empty() ? game.placeOf(picture) : std::ranges::max(copies, {}, away).box.centre();
}

void play(Game& game, const Solution& solution) {
  // Each start is looked up just before its move, because an earlier move may have taken the copy
  // that was farthest out.
  for (const Move& move : solution.moves)
    game.carry(waiting(game, numbered(solution.pieces, move.picture)), move.to);
  if (!solution.button.empty()) game.tapOn(solution.button);
  game.wait(0.6);
}

/// A drag so quick that whatever was gliding before it still is.
void toss(Game& game, Point from, Point to) {
  game.down(from);
  game.move(to);
  game.up(to);
}

Solution exchanged(Solution solution, std::pair<int, int> moves) {
  // Swaps pictures and leaves the targets, in a copy. Level 53's twins {2, 4} send picture 2 to
  // {672, 440} and picture 6 to {403, 440}. The empty pair {} is {0, 0} and changes nothing.
  std::swap(solution.moves[moves.first].picture, solution.moves[moves.second].picture);
  return solution;
}

Play playOf(int level, std::vector<std::string> targets) {
  const Solution& solution = solutions().at(level);
  // `lose` stays empty for a board without a button, because such a board gives no verdict on a
  // wrong filling.
  Play row{level, [&solution](Game& game) { play(game, solution); }, {}, std::move(targets)};
  if (!solution.button.empty()) {
    // No level's twins are moves 1 and 2, so this exchange fills the board wrongly.
    row.lose = [&solution](Game& game) { play(game, exchanged(solution, {1, 2})); };
    row.targets.push_back(solution.button);
  }
  return row;
}

// Level 71's tiles on the diagonal take no taps, and their boxes overlap at the corners.
const bool added =
    addPlays({playOf(52, {"Level52_Object-1", "Level52_Object-2", "Level52_Object-3", "Level52_Object-4"}),
              playOf(53, {"Level53_Block-"}), playOf(64, {"level64_Block-"}), playOf(69, {"level69_Block-"}),
              playOf(71, {"level71_Extra Letters_3", "level71_Extra Letters_4", "level71_Extra Letters_5",
                          "level71_Extra Letters_6"}),
              playOf(75, {"level75_Penal_Lettrs_"}), playOf(88, {"L88_p"})});

TEST(BoardLevel, TakesTwinPiecesEitherWayRound) {
  Solution otherLetters = solutions().at(75);
  // Pictures 2 and 11 stand in for 5 and 10, which level 75 accepts in the same two slots.
  otherLetters.moves[0].picture = 2;
  otherLetters.moves[1].picture = 11;
  std::map<int, Solution> variants{{75, otherLetters}};
  for (const int level : {53, 64, 69})
    variants[level] = exchanged(solutions().at(level), solutions().at(level).twins);
  // Here twins share one picture, so the other order of moves is what exchanges them.
  for (const int level : {52, 71}) std::ranges::reverse((variants[level] = solutions().at(level)).moves);

  for (const auto& [level, solution] : variants) {
    Game game;
    game.start(level);
    play(game, solution);
    EXPECT_TRUE(game.hasWon()) << level;
  }
}

TEST(BoardLevel, WithoutAButtonWaitsOnAWrongBoard) {
  for (const int level : {69, 71}) {
    Game game;
    game.start(level);
    play(game, exchanged(solutions().at(level), {1, 2}));
    EXPECT_FALSE(game.hasWon()) << level;
    EXPECT_EQ(game.overlay(), "none") << level;
  }
}

TEST(BoardLevel, RefusesATakenCellUntilItIsLeft) {
  for (const int level : {64, 69, 71, 75, 88}) {
    SCOPED_TRACE(level);
    Game game;
    game.start(level);
    const Solution& solution = solutions().at(level);
    const Point cell = solution.moves[0].to;
    const std::string second = numbered(solution.pieces, solution.moves[2].picture);
    const Point home = waiting(game, second);
    const auto lands = [&] {
      // Drops slightly off the centre; the piece counts as landed when no visible copy covers its
      // home any more.
      game.carry(home, cell + Point{4, 4});
      return std::ranges::none_of(game.visible(second),
                                  [&](const NodeView& node) { return node.box.contains(home); });
    };

    game.carry(waiting(game, numbered(solution.pieces, solution.moves[0].picture)), cell);
    EXPECT_FALSE(lands());
    EXPECT_FALSE(lands()) << "A refusal must not free the cell.";
    game.carry(cell, solution.moves[1].to);
    EXPECT_TRUE(lands());
    // Takes the second piece off the board, after which the cell has to accept it again.
    game.carry(cell, {-60, 20});
    EXPECT_TRUE(lands());
  }
}

TEST(BoardLevel, KeepsACellForThePieceThatIsGlidingIntoIt) {
  const struct {
    int level;
    Point firstHome, firstDrop, secondHome, secondDrop;
    const char* second;
  } cases[]{{69, {298, 280}, {520, 490}, {448, 280}, {520, 490}, "level69_Block-2"},
            {71, {95, 240}, {729, 485}, {940, 490}, {645, 485}, "level71_Extra Letters_4"},
            {75, {178, 153}, {540, 415}, {328, 153}, {512, 385}, "level75_Penal_Lettrs_2"}};
  for (const auto& [level, firstHome, firstDrop, secondHome, secondDrop, second] : cases) {
    Game game;
    game.start(level);
    toss(game, firstHome, firstDrop);
    // This toss comes before the first glide ends, so the cell has to be reserved at the drop, not
    // on arrival. On level 71 the drops at x 729 and x 645 are 45 and 39 from the cell at x 684.
    toss(game, secondHome, secondDrop);
    game.wait(0.6);
    EXPECT_EQ(waiting(game, second), secondHome) << level;
  }
}

TEST(BoardLevel, ASecondFingerNeitherPicksNorDrops) {
  for (const int level : {71, 75}) {
    SCOPED_TRACE(level);
    Game game;
    game.start(level);
    Solution solution = solutions().at(level);
    const Move first = solution.moves.front();
    const Point other = waiting(game, numbered(solution.pieces, solution.moves[2].picture));

    game.down(waiting(game, numbered(solution.pieces, first.picture)));
    for (const Point stray : {Point{20, 30}, other}) {
      game.down(stray, 1);
      game.move({500, 30}, 1);
      game.up({500, 30}, 1);
    }
    game.move(first.to);
    game.up(first.to);
    game.wait(0.6);
    // A piece picked by the second finger would have added a tap.
    EXPECT_THAT(game.sounds, ElementsAre(sound::tap));

    // The first move has been made by hand; the rest can only win if that piece landed in its
    // cell.
    solution.moves.erase(solution.moves.begin());
    play(game, solution);
    EXPECT_TRUE(game.hasWon());
  }
}

TEST(OustingBoard, SendsTheOustedPieceToWhereTheNewcomerWasPicked) {
  Game game;
  game.start(52);
  game.carry({294, 566}, {717, 459});
  game.carry({294, 366}, {730, 470});
  EXPECT_EQ(game.placeOf("Level52_Object-3"), (Point{717, 459}));
  // The ousted piece goes where the newcomer came from, not to {294, 566}, its own first place.
  EXPECT_EQ(game.placeOf("Level52_Object-1"), (Point{294, 366}));

  game.carry({717, 459}, {812, 553});
  EXPECT_EQ(game.placeOf("Level52_Object-3"), (Point{717, 459}));
  EXPECT_EQ(game.timesLogged("i is 1"), 2);
}

TEST(OustingBoard, OustsAPieceThatIsStillGlidingIntoTheCell) {
  Game game;
  game.start(52);
  game.carry({294, 566}, {717, 459});
  toss(game, {717, 459}, {900, 600});
  // The first piece has left the cell and is gliding back, yet it still owns the cell and is
  // ousted like a resting one.
  toss(game, {294, 366}, {717, 459});
  game.wait(0.6);
  EXPECT_EQ(game.placeOf("Level52_Object-3"), (Point{717, 459}));
  EXPECT_EQ(game.placeOf("Level52_Object-1"), (Point{294, 366}));
}

TEST(OustingBoard, APieceCaughtOnItsWayBackIsNotLeftBesideItsCell) {
  Game game;
  game.start(52);
  game.carry({294, 566}, {717, 459});
  toss(game, {717, 459}, {900, 600});
  game.wait(0.2);
  // Picked up halfway, at a point that is neither home nor cell. If that point were taken as the
  // place to return to, the piece would end up there.
  game.carry(game.placeOf("Level52_Object-1"), {900, 600});
  EXPECT_EQ(game.placeOf("Level52_Object-1"), (Point{717, 459}));
}

TEST(OustingBoard, Level53PicksTheBlockUnderTheTouchBeforeItJudges) {
  Game game;
  game.start(53);
  Solution solution = solutions().at(53);
  // Without a button `play` fills the board but asks for no verdict, which is left to the tap
  // below.
  solution.button.clear();
  play(game, solution);

  // A decoy let go on OK is still on its way home, partly over the button, when OK is tapped.
  toss(game, game.placeOf("Level53_Block-8"), game.placeOf(ok));
  const engine::Rect block = game.find("Level53_Block-8").box;
  const engine::Rect button = game.find(ok).box;
  ASSERT_TRUE(block.intersects(button));
  game.sounds.clear();
  // The larger x and the larger y give a corner of the overlap, and one pixel further in the touch
  // hits both boxes.
  game.tap({std::max(block.x, button.x) + 1, std::max(block.y, button.y) + 1});
  EXPECT_THAT(game.sounds, ElementsAre(sound::tap, sound::tap, sound::success));
}

TEST(MarkedBoard, FreesOnlyTheCellOfThePieceThatIsDragged) {
  constexpr Point cell{377, 402};
  constexpr Point homeOfThird{352, 142};
  Game game;
  game.start(64);
  game.carry({132, 142}, cell);
  // The refused block is caught while it still covers the placed one, so the touch hits both.
  toss(game, {242, 142}, cell);
  game.carry(cell, {100, 400});
  // Block 1 still lies in the cell, so block 3 has to be refused; had the last touch freed the
  // cell, it would land.
  game.carry(homeOfThird, cell);
  EXPECT_EQ(game.placeOf("level64_Block-1"), cell);
  EXPECT_EQ(game.placeOf("level64_Block-3"), homeOfThird);
}

TEST(MarkedBoard, KeepsAWaitingPieceThatIsOnlyTapped) {
  Game game;
  game.start(88);
  game.carry({420, 201}, {242, 555});
  // {745, 60} is 320 away from the nearer row at y 380, so the piece goes home; the tap after it
  // must leave it there.
  game.carry({745, 202}, {745, 60});
  game.tap({745, 202});
  EXPECT_EQ(game.placeOf("L88_p2"), (Point{745, 202}));
}

TEST(MarkedBoard, OnlyLevel88StopsTheClockOnAWrongBoard) {
  for (const auto& [level, failures] : {std::pair{64, 2}, {88, 1}}) {
    Game game;
    game.start(level);
    game.tapOn(solutions().at(level).button);
    EXPECT_EQ(game.overlay(), "failed") << level;
    // On level 64 the minute runs out behind the overlay and sounds a second failure; on level 88
    // it does not.
    game.wait(60);
    EXPECT_EQ(game.timesPlayed(sound::failure), failures) << level;
  }
}

TEST(MouseBoard, TakesATileBackIntoItsOwnCell) {
  Game game;
  game.start(69);
  game.carry({298, 280}, {543, 522});
  // Let go 7 pixels off the centre of its own cell in both directions; the cell must not count as
  // taken by the tile itself.
  game.carry({543, 522}, {550, 515});
  EXPECT_EQ(game.placeOf("level69_Block-1"), (Point{543, 522}));
}

TEST(LetterSquare, CountsOnceATileThatIsMovedByItsOutermostEdge) {
  Game game;
  game.start(71);
  Solution solution = solutions().at(71);
  const Move first = solution.moves.front();
  solution.moves.erase(solution.moves.begin());

  game.carry(waiting(game, numbered(solution.pieces, first.picture)), {390, 390});
  game.carry({337, 390}, {684, 390});
  game.carry({737, 390}, first.to);
  play(game, solution);
  EXPECT_TRUE(game.hasWon());
}

TEST(LetterSquare, KeepsItsDiagonalAndWinsOnlyOnceTheLastTileIsLetGo) {
  Game game;
  game.start(71);
  game.carry({390, 485}, {488, 485});
  EXPECT_EQ(game.placeOf("level71_Extra Letters_7"), (Point{390, 485}));

  Solution solution = solutions().at(71);
  const Move last = solution.moves.back();
  solution.moves.pop_back();
  game.carry({95, 240}, last.to);
  // Takes the tile out again. Were it still counted, the 11 moves played next would already make
  // up the full 12.
  game.carry(last.to, {537, 40});
  play(game, solution);
  game.down(waiting(game, numbered(solution.pieces, last.picture)));
  game.move(last.to);
  // The piece hangs over its cell but is still held, so the square is not full yet.
  game.wait(0.5);
  EXPECT_FALSE(game.hasWon());
  game.up(last.to);
  EXPECT_TRUE(game.hasWon());
}

TEST(LetterSlots, HearNoTouchOnceSolved) {
  Game game;
  game.start(75);
  play(game, solutions().at(75));
  // Board, button and hint are all tried between the win and the overlay, and none may answer.
  game.carry({230, 385}, {230, 60});
  game.tapOn(ok);
  game.tapOn("Hint_Button.png");
  game.wait(2);
  EXPECT_EQ(game.overlay(), "complete");
  EXPECT_EQ(game.timesPlayed(sound::failure), 0);
  EXPECT_FALSE(game.shows("HelpScreen_"));
}

TEST(LetterSlots, ClickOnceAndRunOnWhenNoHintIsLeft) {
  Game game;
  game.set("HintValue", 0);
  game.start(75);
  game.tapOn("Hint_Button.png");
  EXPECT_THAT(game.sounds, ElementsAre(sound::button));
  // The hint button clicked and opened nothing, so the level must still be there to be solved.
  play(game, solutions().at(75));
  game.wait(2);
  EXPECT_EQ(game.overlay(), "complete");
}

}  // namespace
}  // namespace quillby
