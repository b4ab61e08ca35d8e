/*
 * Swipes words in the letter grid of level 10 and checks when a word gets its ring. The letter
 * positions come from the level's own table, so the tests follow the layout, but they count on
 * queen being its last word and mace its sixth. Single touches are also built letter by letter, to
 * try wrong orders, broken swipes and two fingers at once.
 */
#include <gmock/gmock.h>

#include <functional>

#include "Classes/levels/mixed/Level10Layout.h"
#include "Classes/shell/Sounds.h"
#include "tests/levels/Plays.h"

namespace quillby {
namespace {

using engine::Point;
using level10::Word;
using level10::words;

/// From the first letter to the last, weaving up to `wobble` to either side of the straight line.
void swipe(Game& game, const Word& word, float wobble = 0) {
  constexpr int steps = 24;
  const Point first = word.letterPoints.front();
  const Point way = word.letterPoints[word.text.size() - 1] - first;
  // The unit vector square to the way: the way turned by a quarter and divided by its length, so a
  // way of (0, -100) gives (1, 0). The word needs two letters at different points, or the length
  // would be zero.
  const Point side = Point{-way.y, way.x} / engine::distance(way, {});
  std::vector<Point> path;
  for (int step = 0; step <= steps; ++step) {
    const float along = static_cast<float>(step) / steps;
    // The sine starts at 0 on the first letter, but sin(11) is almost -1, so the swipe ends about
    // the full wobble beside the last one.
    path.push_back(first + way * along + side * (wobble * std::sin(along * 11)));
  }
  game.drag(path);
}

void findAll(Game& game) {
  for (const Word& word : words) swipe(game, word);
}

const bool added = addPlays({{10, findAll}});

TEST(WordSearch, AWobblySwipeFindsEachWordOnce) {
  Game game;
  for (const float wobble : {-8.0F, 8.0F}) {
    game.start(10);
    for (const Word& word : words) {
      game.sounds.clear();
      swipe(game, word, wobble);
      // The word is found by now; the count of rings at the end shows that this swipe adds none.
      swipe(game, word);
      EXPECT_EQ(game.timesPlayed(sound::tap), 2) << word.text;
      EXPECT_NEAR(game.placeOf("Level10_Liner").y, word.listY, 0.01) << word.text;
    }
    EXPECT_EQ(game.visible("Level10_Ring").size(), words.size());
  }
}

TEST(WordSearch, ACancelledSwipeDoesNotSpoilTheNext) {
  Game game;
  game.start(10);
  // The touch ends without a lift, so whatever it had begun must be dropped before the next swipe.
  game.down(words.front().letterPoints.front());
  game.cancel();
  swipe(game, words.back());
  EXPECT_TRUE(game.shows("Level10_Ring"));
}

TEST(WordSearch, WantsEveryLetterInOrderInOneTouch) {
  const struct {
    std::vector<std::vector<int>> touches;  ///< The letters of "queen" on which each touch is seen.
    bool found;
  } cases[]{{{{4, 3, 2, 1, 0}}, false},
            {{{1, 0, 1, 2, 3, 4}}, false},
            {{{0, 1, 3, 4}}, false},
            {{{0, 1, 2}, {0, 3, 4}}, false},
            {{{0, 3, 1, 2, 3, 4, 1}}, true}};
  const auto& points = words.back().letterPoints;
  Game game;
  for (const auto& [touches, found] : cases) {
    game.start(10);
    for (const std::vector<int>& letters : touches) {
      game.down(points[letters.front()]);
      for (const int letter : letters) game.move(points[letter]);
      game.up(points[letters.back()]);
    }
    EXPECT_EQ(game.shows("Level10_Ring"), found) << testing::PrintToString(touches);
  }
}

TEST(WordSearch, ASwipeBelongsToTheFingerThatBeganIt) {
  constexpr int other = 1;
  const auto& queen = words.back().letterPoints;
  const auto& mace = words[5].letterPoints;
  const struct {
    const char* what;
    std::function<void(Game&)> otherFinger;  ///< While the first finger rests on the q.
    bool found;
  } cases[]{
      {"lifts elsewhere",
       [](Game& game) {
         game.down({-50, 50}, other);
         game.up({-50, 50}, other);
       },
       true},
      {"begins and lifts another word",
       [&](Game& game) {
         game.down(mace.front(), other);
         // The other finger runs over all of mace, yet only the ring round queen is expected.
         for (const Point letter : mace) game.move(letter, other);
         game.up(mace.back(), other);
       },
       true},
      {"runs over the rest of the word",
       [&](Game& game) {
         game.down({-50, 50}, other);
         for (const Point letter : queen) game.move(letter, other);
         game.up(queen.back(), other);
       },
       false},
  };
  for (const auto& [what, otherFinger, found] : cases) {
    SCOPED_TRACE(what);
    Game game;
    game.start(10);
    game.down(queen.front());
    otherFinger(game);
    // Where nothing is to be found the first finger stays on the q and lifts at the last letter,
    // so only the other finger has seen the letters between.
    if (found) {
      for (const Point letter : queen) game.move(letter);
    }
    game.up(queen.back());
    EXPECT_EQ(game.visible("Level10_Ring").size(), found ? 1U : 0U);
  }
}

}  // namespace
}  // namespace quillby
