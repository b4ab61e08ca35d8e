/*
 * Plays level 3 with a simulated finger and checks how the ball follows it, what trail it draws
 * and when the level is won. Routes are lists of points: toTheFork ends in cell (3, 4) and
 * onToTheFood goes on from there, so the tests join them with + or branch off at the fork. The
 * fixture starts the level for each test, and lead leaves the finger down, so a test has to end
 * the touch or restart the level before it leads again.
 */
#include <gtest/gtest.h>

#include <random>

#include "engine/scene/Layer.h"
#include "tests/levels/Plays.h"

namespace quillby {
namespace {

using engine::Point;
using engine::Rect;
using Way = std::vector<Point>;

constexpr const char* ball = "Train_font_circle.png";
constexpr Point dog{213, 560};

/// The middle of a cell of the maze, which has 9 x 6 of them, counted from the top left.
constexpr Point cell(float column, float row) {
  // Rows count downwards while y grows upwards, hence the subtraction. A cell is about 91 wide and
  // 85 high, so cell(0, 1) lies at 110 + 45.6 = 155.6 across and 645 - 127.5 = 517.5 up.
  return {110 + (column + 0.5F) * 820 / 9, 645 - (row + 0.5F) * 85};
}

Way operator+(Way first, const Way& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

const Way toTheFork = {dog,        cell(1, 1), cell(2, 1), cell(2, 0),
                       cell(4, 0), cell(4, 1), cell(3, 1), cell(3, 4)};
const Way onToTheFood = {cell(4, 4), cell(4, 3), cell(5, 3), cell(5, 2),
                         cell(7, 2), cell(7, 3), cell(8, 3), cell(8, 5)};

// The constant exists for its initialiser, which registers the play during static initialisation.
// The empty third field leaves out losing moves.
const bool added =
    addPlays({{3, [](Game& game) { game.drag(toTheFork + onToTheFood); }, {}, {"Level_3_Dog"}}});

class Maze : public testing::Test {
 protected:
  Maze() { game.start(3); }

  /// Lands on the first point and slides through the others, without lifting.
  void lead(const Way& way) {
    game.down(way.front());
    follow(way);
  }

  void follow(const Way& way) {
    // Starts at the second point, since the first must be where the finger already is.
    for (std::size_t i = 1; i < way.size(); ++i) game.slide(way[i - 1], way[i]);
  }

  /// Moves the finger with no frame of the driver's after it, so that the test can choose the frame's length.
  void moveBetweenFrames(Point to) {
    game.engine().touch(engine::TouchPhase::moved, 0, toPixels().map({to.x, to.y}));
  }

  bool ballIsAt(Point point) const { return distance(game.placeOf(ball), point) < 1; }

  /// Whether the trail's purple lies on a point.
  bool trailCovers(Point point) {
    const engine::Size frame = DriverDef{}.frameSize;
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(frame.width * frame.height * 4));
    EXPECT_TRUE(game.engine().draw() && game.engine().readPixels(rgba));
    const Point pixel = toPixels().apply(point);
    // Four bytes make a pixel. Only whole rows may be multiplied by the width: a y of 10.5 left
    // unrounded would land half a row further along.
    const auto* colour = &rgba[4 * static_cast<std::size_t>(std::floor(pixel.y) * frame.width + pixel.x)];
    return colour[2] > colour[1] + 50;
  }

  engine::Transform toPixels() const {
    return engine::stretchOntoPixels({1024, 768}, DriverDef{}.frameSize) * game.screen().toScreen();
  }

  Game game;
};

TEST_F(Maze, TheBallLeavesATrailUntilItIsLetGoOrTheTouchIsCancelled) {
  const Point passed = cell(3, 0) + Point{0, 12};
  for (const bool cancelled : {false, true}) {
    lead(toTheFork);
    game.wait(0.5);
    EXPECT_TRUE(ballIsAt(toTheFork.back()));
    EXPECT_TRUE(trailCovers(passed));

    if (cancelled) {
      follow(Way{toTheFork.back()} + onToTheFood);
      game.cancel();
    } else {
      game.up(onToTheFood.back());
    }
    EXPECT_FALSE(game.shows(ball));
    EXPECT_FALSE(game.hasWon());

    lead({dog, cell(0, 1)});
    EXPECT_FALSE(trailCovers(passed));
    game.up(cell(0, 1));
  }
}

// The finger first stands about 140 from the dog and the ball stays put, then about 71 away and
// the ball comes to it.
TEST_F(Maze, AFingerThatRunsAheadLosesTheBallUntilItComesBack) {
  game.down(dog);
  game.move(cell(0, 2));
  game.wait(0.5);
  EXPECT_TRUE(ballIsAt(dog));
  game.move(cell(0, 1));
  game.wait(0.5);
  EXPECT_TRUE(ballIsAt(cell(0, 1)));
}

TEST_F(Maze, NoPullTakesTheBallThroughAHedgeAtAnyFrameRate) {
  // The finger jerks about all round a dead end, except on its open side.
  const Way intoDeadEnd = toTheFork + Way{cell(4, 4), cell(4, 2)};
  const Rect room = Rect::around(cell(4, 2), {40, 34});
  std::minstd_rand random(1);
  std::uniform_real_distribution<float> share(0, 1);
  for (const int framesPerSecond : {4, 15, 30, 60, 144, 240}) {
    SCOPED_TRACE(framesPerSecond);
    game.start(3);
    lead(intoDeadEnd);
    int framesAgainstAHedge = 0;
    const int frames = 30 * framesPerSecond;
    for (int frame = 0; frame < frames; ++frame) {
      // Roughly half the frames bring a jerk, of up to 115 sideways or upwards, which is more than
      // a cell. It never goes down, where the dead end is open.
      if (share(random) < 0.5F)
        moveBetweenFrames(cell(4, 2) + Point{230 * share(random) - 115, 115 * share(random)});
      game.engine().update(1.0 / framesPerSecond);
      const Point place = game.placeOf(ball);
      ASSERT_TRUE(room.contains(place)) << testing::PrintToString(place);
      // Counts the frames that hold the ball well off the middle; without them a ball that merely
      // rested there would pass.
      if (distance(place, room.centre()) > 14) ++framesAgainstAHedge;
    }
    EXPECT_GT(framesAgainstAHedge, frames / 2);
  }
}

TEST_F(Maze, TheWholeDogStandsClearOfTheHedges) {
  const Rect box = game.find("Level_3_Dog.png").box;
  for (const float x : {box.x, box.maxX()}) {
    for (const float y : {box.y, box.maxY()}) {
      game.down({x, y});
      game.wait(0.2);
      EXPECT_TRUE(ballIsAt({x, y})) << x << ", " << y;
      game.up({x, y});
    }
  }
}

TEST_F(Maze, TheFoodCannotBeReachedThroughAHedge) {
  const Point food = game.placeOf("Level_3_Dog_Food.png");
  game.tap(food);
  for (const Way& nearby : {Way{cell(6, 5)}, Way{cell(6, 5), cell(6, 4), cell(7, 4)}}) {
    lead(toTheFork + Way{cell(3, 5)} + nearby + Way{food});
    game.wait(1);
    // A ball stuck far from the food would also fail to win, so it has to have come close.
    EXPECT_LT(distance(game.placeOf(ball), food), 130) << "the ball did not get near";
    game.up(food);
  }
  EXPECT_FALSE(game.hasWon());
}

TEST_F(Maze, ASecondFingerNeitherTakesTheBallNorHoldsItBack) {
  lead(toTheFork);
  for (const Point elsewhere : {dog, cell(3, 5)}) {
    game.down(elsewhere, 1);
    game.move(elsewhere + Point{20, 0}, 1);
    game.up(elsewhere, 1);
    EXPECT_TRUE(ballIsAt(toTheFork.back()));
  }
  // The second finger stays down on the dog while the first lifts and drags anew, which must still
  // win, and only once.
  game.down(dog, 1);
  game.up(toTheFork.back());
  game.drag(toTheFork + onToTheFood);
  EXPECT_EQ(game.timesLogged("Game Complete"), 1);
}

}  // namespace
}  // namespace quillby
