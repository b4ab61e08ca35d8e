/*
 * Plays level 40 by tapping OK, waiting 0.7 seconds and tapping objects by their digit.
 */
#include <gmock/gmock.h>

#include "Classes/shell/Sounds.h"
#include "tests/levels/Plays.h"

namespace quillby {
namespace {

void tapObjects(Game& game, std::string_view objects) {
  for (const char object : objects) game.tapOn(std::string("Level40_Object-") + object);
}

Play::Moves recalling(const std::string& objects) {
  return [objects](Game& game) {
    game.tapOn("Level40_OK");
    game.wait(0.7);
    tapObjects(game, objects);
  };
}

const bool added = addPlays({{40, recalling("426"), recalling("265"), {"Level40_"}}});

TEST(MemoriseObjects, TakesNoAnswerAndGivesNoHintBeforeOk) {
  Game game;
  game.start(40);
  tapObjects(game, "264");
  game.tap({166, 705});
  EXPECT_THAT(game.sounds, testing::IsEmpty());

  // With no digits this only taps OK and waits, so the prompt shows before any answer.
  recalling("")(game);
  EXPECT_TRUE(game.shows("Tap the memorized objects."));
  EXPECT_EQ(game.visible("Level40_").size(), 8);
}

TEST(MemoriseObjects, CountsAFoundObjectAsWrongTheSecondTime) {
  Game game;
  game.start(40);
  // The winning play is 426, so the second 2 has to be the tap that fails.
  recalling("226")(game);
  game.wait(0.6);
  EXPECT_EQ(game.overlay(), "failed");
}

}  // namespace
}  // namespace quillby
