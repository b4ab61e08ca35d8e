/*
 * Plays levels 31 and 89, where buttons are pressed in sequence, and checks on which tap each
 * series is won, lost or left open. The taps follow one another without a pause, and each case
 * restarts the level in the same game, so its sounds are counted afresh.
 */
#include <gmock/gmock.h>

#include "Classes/shell/Sounds.h"
#include "tests/levels/Plays.h"

namespace quillby {
namespace {

/// Buttons are numbered from the left.
Play::Moves pressing(const std::string& buttons) {
  return [buttons](Game& game) {
    for (const char button : buttons) game.tapOn('L' + std::to_string(game.levelNumber()) + '_' + button);
  };
}

const bool added = addPlays({
    {31, pressing("22213"), pressing("22211"), {"L31_"}},
    {89, pressing("22213"), pressing("12221"), {"L89_"}},
});

TEST(TapSequenceMachine, EndsOnTheLastTapOfEachSeries) {
  enum Outcome { open, won, lost };
  const struct {
    int level;
    std::string taps;
    // In level 31, 2222222213 has eight ketchups: three right, one that breaks the sequence, one
    // that starts it afresh and three right again, before 1 and 3 win. In level 89, 2222213 has
    // four wrong taps after the first three and stays open, while 22222213 has five and loses.
    Outcome outcome;
    const char* why;
  } cases[]{
      {31, "22223", lost, "a fourth ketchup does not stand in for the burger"},
      {31, "2222222213", won, "a fourth ketchup breaks the sequence, and a fifth starts it afresh"},
      {31, "1222213", won, "a slip can be made good"},
      {31, "12221", lost, "the ketchup that starts afresh is not one of the three"},
      {31, "22212", lost, "ketchup after the burger"},
      {31, "12121", lost, "both limits at once fail only once"},
      {31, "122221111", lost, "the fifth wrong tap"},
      {31, "12222333311", open, "a hot dog carries the wrong taps past their limit"},
      {89, "2222213", open, "no way back"},
      {89, "22222213", lost, "the fifth wrong tap"},
  };
  Game game;
  for (const auto& [level, taps, outcome, why] : cases) {
    SCOPED_TRACE(why);
    game.start(level);
    pressing(taps)(game);
    game.wait(0.6);
    // Every press must click, the wrong ones included.
    EXPECT_EQ(game.timesPlayed(sound::tap), taps.size());
    EXPECT_EQ(game.hasWon(), outcome == won);
    EXPECT_EQ(game.timesPlayed(sound::failure), outcome == lost ? 1 : 0);
  }
}

}  // namespace
}  // namespace quillby
