// The levels that are played in one large picture: differences, hidden objects and the room to remember.

#include <gtest/gtest.h>

#include "Classes/frame/Numbered.h"
#include "Classes/shell/Sounds.h"
#include "tests/levels/Plays.h"

namespace quillby {
namespace {

using engine::Point;

constexpr const char* ring = "Level50_Ring.png";
constexpr const char* beachThings = "Level50_Object-";
constexpr const char* campThings = "level78_left_side_Object-";
// From a thing in the left copy of level 50 to the same place in the right one.
constexpr Point toRightCopy{400, 0};

/// Taps the first `count` things of the left copy.
Play::Moves spotting(const std::string& things, int count = 6) {
  // Captures by value, because the moves are run long after the arguments are gone.
  return [=](Game& game) {
    for (int k = 1; k <= count; ++k) game.tapOn(things + std::to_string(k));
  };
}

std::string hiddenObject(int k) { return numbered("level70_Object-%d_Use", k); }
std::string panelIcon(int k) { return numbered("level70_Object-%d_Penal", k); }

void findHiddenObjects(Game& game) {
  for (int k = 8; k >= 1; --k) game.tapOn(hiddenObject(k));
}

std::string roomObject(int k) { return numbered("level94_Use Object-%d", k); }
std::string roomPiece(int k) { return numbered("level94_Penal-Object-%d", k); }

/// Notes where the things in the room stand, and taps OK.
std::map<int, Point> memoriseRoom(Game& game) {
  // The places have to be read before OK is tapped, as the pieces are carried back to them
  // afterwards. Call it once per start, since it also taps OK.
  std::map<int, Point> places;
  for (int k = 1; k <= 6; ++k) places[k] = game.placeOf(roomObject(k));
  game.tapOn("Level12_OK_Button.png");
  return places;
}

void tidyRoom(Game& game) {
  // The pieces are looked up only after memoriseRoom has tapped OK, because the panel does not
  // show before that.
  for (const auto& [k, place] : memoriseRoom(game)) game.carry(game.placeOf(roomPiece(k)), place);
}

const bool added = addPlays({
    {.level = 50, .win = spotting(beachThings), .targets = {beachThings}},
    {.level = 78, .win = spotting(campThings), .targets = {campThings}},
    // Object 4 is left out: it stands so close to object 2 that their boxes meet.
    {.level = 70,
     .win = findHiddenObjects,
     .targets = {hiddenObject(1), hiddenObject(2), hiddenObject(3), hiddenObject(5), hiddenObject(6),
                 hiddenObject(7), hiddenObject(8)}},
    {.level = 94, .win = tidyRoom, .targets = {"Level12_OK_Button.png"}},
});

TEST(SpotDifferences, ATapOnTheEmptyPlaceFillsItAndRingsOneCopy) {
  struct Case {
    int level;
    std::string thing;
    Point empty;
    Point ringAt;
  };
  // In level 50 the ring goes to the other copy, 635 - 400 = 235, while in level 78 it goes round
  // the tapped place itself.
  for (const Case& row : {Case{50, "Level50_Object-3", {635, 289}, {235, 289}},
                          Case{78, "level78_left_side_Object-3", {519, 128}, {519, 128}}}) {
    SCOPED_TRACE(row.level);
    Game game;
    game.start(row.level);
    // A tap where nothing differs must neither sound nor ring.
    game.tap({600, 520});
    EXPECT_TRUE(game.sounds.empty());
    EXPECT_FALSE(game.shows(ring));

    game.tap(row.empty);
    EXPECT_EQ(game.timesPlayed(sound::tap), 1);
    EXPECT_EQ(game.placeOf(row.thing), row.empty);
    ASSERT_EQ(game.visible(ring).size(), 1U);
    EXPECT_EQ(game.placeOf(ring), row.ringAt);
  }
}

TEST(SpotDifferences, IsWonWhenTheFingerLeavesTheSixthDifference) {
  Game game;
  game.start(50);
  spotting(beachThings, 5)(game);
  // Tapping a found difference again raises the clicks to six with only five found, so a level
  // that counted clicks would be won here.
  game.tapOn("Level50_Object-1");
  EXPECT_EQ(game.timesPlayed(sound::tap), 6) << "a found difference still clicks";
  EXPECT_FALSE(game.hasWon());

  // The sixth is taken in the right copy, to show that either copy counts.
  const Point last = game.placeOf("Level50_Object-6") + toRightCopy;
  // The ring comes when the finger lands, but the win has to wait until it lifts.
  game.down(last);
  EXPECT_EQ(game.visible(ring).size(), 6U);
  EXPECT_FALSE(game.hasWon());
  game.up(last);
  EXPECT_TRUE(game.hasWon());
  EXPECT_EQ(game.timesLogged("Game Complete"), 1);
}

TEST(HiddenObjects, AnObjectIsFoundOnceAndVanishesWithItsIcon) {
  Game game;
  game.start(70);
  const Point icon = game.placeOf(panelIcon(3));
  game.tap(icon);
  EXPECT_TRUE(game.sounds.empty());

  game.tapOn(hiddenObject(3));
  // The object is already on its way to the panel, so this tap must not find it again; the single
  // tap sound at the end proves it.
  game.tapOn(hiddenObject(3));
  // After 0.45 seconds the object is near its icon and both still show; by 0.6 seconds both are
  // gone.
  game.wait(0.45);
  EXPECT_TRUE(game.shows(panelIcon(3)));
  EXPECT_LT(distance(game.placeOf(hiddenObject(3)), icon), 150);
  game.wait(0.15);
  EXPECT_FALSE(game.shows(hiddenObject(3)));
  EXPECT_FALSE(game.shows(panelIcon(3)));
  game.tap(icon);
  EXPECT_EQ(game.timesPlayed(sound::tap), 1);
}

TEST(HiddenObjects, OneTapFindsTwoThatOverlap) {
  Game game;
  game.start(70);
  // Halfway between the two centres lies inside both boxes, so one touch finds both and sounds
  // twice.
  game.tap((game.placeOf(hiddenObject(2)) + game.placeOf(hiddenObject(4))) / 2);
  game.wait(1);
  EXPECT_EQ(game.timesPlayed(sound::tap), 2);
  EXPECT_FALSE(game.shows(panelIcon(2)) || game.shows(panelIcon(4)));
}

TEST(HiddenObjects, TheFireworksWaitForTheLastFlightWithTouchOff) {
  Game game;
  game.start(70);
  findHiddenObjects(game);
  // Touch is off once the last object is found, so the pause button must not open anything during
  // the flight.
  game.tapOn("Pause_Button.png");
  EXPECT_EQ(game.overlay(), "none");
  game.wait(0.45);
  EXPECT_FALSE(game.hasWon());
  game.wait(0.15);
  EXPECT_TRUE(game.hasWon());
}

TEST(RememberedRoom, NothingCanBePickedBeforeOk) {
  Game game;
  game.start(94);
  // This is where piece 1 will stand once OK is tapped, as the last check confirms, so the attempt
  // fails for being early and not for missing.
  game.carry({882, 567}, game.placeOf(roomObject(1)));
  EXPECT_TRUE(game.sounds.empty());
  EXPECT_FALSE(game.shows("level94_Penal") || game.shows("Hint_Button.png"));

  memoriseRoom(game);
  EXPECT_TRUE(game.shows("Now put the things back"));
  EXPECT_FALSE(game.shows("Level12_OK_Button.png"));
  EXPECT_EQ(game.placeOf(roomPiece(1)), (Point{882, 567}));
}

TEST(RememberedRoom, APieceStaysOnlyInItsOwnPlace) {
  Game game;
  game.start(94);
  const auto places = memoriseRoom(game);
  // Each of the six pieces is tried in the five places of the others, 30 carries in all. Its home
  // is read once, because every refused piece has to be back there before the next try.
  for (const auto& [k, ownPlace] : places) {
    const Point home = game.placeOf(roomPiece(k));
    for (const auto& [other, place] : places) {
      if (other == k) continue;
      game.carry(home, place);
      ASSERT_EQ(game.placeOf(roomPiece(k)), home) << k << " in the place of " << other;
    }
  }

  // A drop 30 off in both directions still counts as the piece's own place.
  game.carry(game.placeOf(roomPiece(1)), places.at(1) + Point{30, -30});
  EXPECT_FALSE(game.shows(roomPiece(1)));
  game.sounds.clear();
  game.tap(places.at(1));
  EXPECT_TRUE(game.sounds.empty()) << "a placed piece must not count twice";
}

TEST(RememberedRoom, APieceOnItsWayHomeCannotBeCaught) {
  Game game;
  game.start(94);
  memoriseRoom(game);
  // Lets go of the piece away from its place, so that it sets off home. The one tap sound expected
  // is from this first pick; the tap on the moving piece adds none.
  game.drag({game.placeOf(roomPiece(1)), {600, 567}});
  game.tapOn(roomPiece(1));
  EXPECT_EQ(game.timesPlayed(sound::tap), 1);
}

}  // namespace
}  // namespace quillby
