// The fixed-answer levels with a mechanism of their own: 2, 4 and 43.

#include <gmock/gmock.h>

#include "Classes/shell/Sounds.h"
#include "tests/levels/Plays.h"

namespace quillby {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

// The boxes are read once, before the first tap, so the second tap goes where its twin stood then.
void tapTheTwins(Game& game) {
  for (const NodeView& twin : game.visible("Level43_Object-4")) game.tap(twin.box.centre());
}

void tapTwoUnlike(Game& game) {
  game.tapOn("Level43_Object-4");
  game.tapOn("Level43_Object-5");
}

std::vector<std::string> seaCreatures() {
  std::vector<std::string> names;
  for (int pair = 1; pair <= 9; ++pair) names.push_back("Level4_" + std::to_string(pair));
  return names;
}

// The initializer registers the rows before any test runs; the constant is only there to make that
// happen. WholeGame looks up a row for each level by its number.
const bool added = addPlays({
    {2, tapping("Level2_Panel_4"), tapping("Level2_Panel_5"), {"Level2_Panel"}},
    {4, tapping("Level4_9_1"), tapping("Level4_8_2"), seaCreatures()},
    {43, tapTheTwins, tapTwoUnlike, {"Level43_Object"}},
});

TEST(PatternGap, TheChosenTileRestsInTheGapBeforeTheVerdict) {
  Game game;
  for (const std::string panel : {"1", "4"}) {
    game.start(2);
    EXPECT_FALSE(game.shows("Level2_Main_4"));
    game.tapOn("Level2_Panel_" + panel);
    // This second tap comes while the first tile is on its way and has to be ignored: the sounds
    // below hold one tap, and the verdict follows the first tile.
    game.tapOn("Level2_Panel_2");
    game.wait(0.6);
    EXPECT_FALSE(game.shows("Level2_Panel_" + panel));
    EXPECT_EQ(game.placeOf("level2_panel_main_Use_Image_" + panel), (engine::Point{606, 350}));
    EXPECT_THAT(game.sounds, ElementsAre(sound::tap));
    game.wait(0.2);
    EXPECT_THAT(game.sounds, ElementsAre(sound::tap, panel == "4" ? sound::success : sound::failure));
  }
}

TEST(PatternGap, ATileTappedBeforeTheBuzzerIsJudgedAsAnyOther) {
  Game game;
  for (const auto& [panel, wins] : {std::pair{"4", true}, {"1", false}}) {
    SCOPED_TRACE(panel);
    game.start(2);
    // The verdict comes 0.6 to 0.8 seconds after the tap, so near 59 seconds. The 3 seconds of
    // waiting run past the minute, where the clock could add a failure of its own.
    game.wait(58.3);
    game.tapOn(std::string("Level2_Panel_") + panel);
    game.wait(3);
    EXPECT_EQ(game.hasWon(), wins);
    EXPECT_EQ(game.timesPlayed(sound::failure), wins ? 0 : 1);
  }
}

TEST(PairPick, TappingThePickAgainNeitherPairsItNorDropsIt) {
  Game game;
  game.start(43);
  const std::vector<NodeView> twins = game.visible("Level43_Object-4");
  ASSERT_EQ(twins.size(), 2);
  game.tap(twins[1].box.centre());
  // If this tap dropped the pick, the later tap on the other twin would only be a first pick and
  // could not win.
  game.tap(twins[1].box.centre());
  game.wait(1);
  EXPECT_THAT(game.sounds, ElementsAre(sound::tap, sound::tap));

  game.tap(twins[0].box.centre());
  EXPECT_TRUE(game.hasWon());
  EXPECT_THAT(game.logs, IsSupersetOf({"8", "Game Complete"}));
}

}  // namespace
}  // namespace quillby
