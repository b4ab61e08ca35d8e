// The frame and its overlays, on level 97.

#include <gmock/gmock.h>

#include <atomic>
#include <thread>

#include "Classes/shell/Globals.h"
#include "Classes/shell/Quillby.h"
#include "Classes/shell/Sounds.h"
#include "engine/core/Log.h"
#include "engine/device/Audio.h"
#include "engine/device/Fonts.h"
#include "engine/scene/Layer.h"
#include "tests/support/Game.h"

namespace quillby {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr engine::Point pauseButton{58, 705};
constexpr engine::Point hintButton{166, 705};
// These two places hold for level 97 alone, which SetUp starts.
constexpr engine::Point rightAnswer{888, 491};
constexpr engine::Point wrongAnswer{152, 210};

class LevelFrameTest : public testing::Test {
 protected:
  void SetUp() override { game.start(97); }

  /// The clock runs out after exactly this much more play.
  void expectTimeLeft(engine::Seconds left) {
    // Looks 0.2 seconds before the expected end and 0.1 after it. For 59 that is at 58.8 and 59.1
    // seconds.
    game.wait(left - 0.2);
    EXPECT_EQ(game.overlay(), "none");
    game.wait(0.3);
    EXPECT_EQ(game.overlay(), "failed");
  }

  Game game;
};

TEST_F(LevelFrameTest, TheTimeOutEndsTheRunOfSuccessesAndSwitchesTouchOff) {
  game.set("SuccessLevelCounter", 3);
  // The finger stays down through the time-out, so its lift comes when touch is already off and
  // must leave no line in the log.
  game.down({512, 50});
  expectTimeLeft(59);
  game.up({512, 50});
  EXPECT_THAT(game.logs, ElementsAre("Time Finished", "Time Finished")) << "a lifted finger would be logged";
  EXPECT_THAT(game.sounds, ElementsAre(sound::failure));
  EXPECT_EQ(game.get("SuccessLevelCounter"), 0);

  game.tapOn("Failed_Home-Button.png");
  EXPECT_EQ(game.state(), "title");
  // The level was not won, so it is still the one to play next.
  EXPECT_EQ(game.get("LastClass"), 97);
}

TEST_F(LevelFrameTest, AWrongAnswerLeavesTheClockRunningForASecondOverlay) {
  game.tap(wrongAnswer);
  game.wait(60);
  EXPECT_EQ(game.visible("FailedText.png").size(), 2U);
}

TEST_F(LevelFrameTest, AWrongAnswerAtTheLastMomentGivesOneOverlay) {
  // The tap comes about 0.3 seconds before the time-out, and the next wait runs past it.
  game.wait(58.7);
  game.tap(wrongAnswer);
  game.wait(2);
  EXPECT_EQ(game.visible("FailedText.png").size(), 1U);
}

TEST_F(LevelFrameTest, PausingHoldsTheClockAndShieldsThePuzzle) {
  game.tap(pauseButton);
  // Longer than the whole minute, so a clock that still ran would bring up the failed overlay.
  game.wait(100);
  game.tap(rightAnswer);
  game.tap(hintButton);
  EXPECT_EQ(game.overlay(), "pause");
  EXPECT_FALSE(game.hasWon());

  game.tapOn("Pause_resume.png");
  game.wait(0.4);
  game.tap(pauseButton);
  EXPECT_EQ(game.overlay(), "none") << "the button rests for half a second";
  game.wait(0.1);
  game.tap(pauseButton);
  EXPECT_EQ(game.overlay(), "pause");
  game.tapOn("Pause_resume.png");
  // The 0.4 and 0.1 seconds played between the two pauses come off the 59. The check looks 58.2
  // and 58.5 seconds on.
  expectTimeLeft(58.4);
}

TEST_F(LevelFrameTest, ThePauseOverlayAndTheTitleShareTheSoundSwitch) {
  game.tap(pauseButton);
  game.tapOn("Pause_soundon.png");
  EXPECT_TRUE(game.shows("Pause_soundof.png"));
  EXPECT_EQ(game.timesLogged(" Music OFF :1 "), 1);
  EXPECT_EQ(engine::audio().musicVolume() + engine::audio().effectsVolume(), 0);

  game.tapOn("Pause_home.png");
  game.wait(5);
  EXPECT_EQ(game.timesPlayed(sound::jingle), 0);
  // The title shows the switch as the overlay left it, and one tap brings back both volumes.
  game.tapOn("soundof.png");
  EXPECT_EQ(engine::audio().musicVolume(), 0.3F);
  EXPECT_EQ(engine::audio().effectsVolume(), 1);
}

TEST_F(LevelFrameTest, AHintIsPaidAtOnceAndHoldsTheClock) {
  game.tap(hintButton);
  EXPECT_EQ(game.overlay(), "hint");
  EXPECT_EQ(game.get("HintValue"), 14);
  EXPECT_TRUE(game.shows("14"));
  game.wait(100);
  game.tapOn("Help_CloseButton.png");
  expectTimeLeft(59);
}

TEST_F(LevelFrameTest, TheHintCountIsRasterisedOnlyWhenItChanges) {
  // The text may be rasterised as late as in the draw, so the count is read after a frame and a
  // draw.
  const auto rasterisedAfterAFrame = [&] {
    game.frame();
    game.engine().draw();
    return engine::fonts().rasterisedCount();
  };
  const int atFirst = rasterisedAfterAFrame();
  EXPECT_EQ(rasterisedAfterAFrame(), atFirst);
  // Changes the stored value behind the level's back. The next frame must notice it and rasterise
  // one new text.
  game.set("HintValue", 3);
  EXPECT_EQ(rasterisedAfterAFrame(), atFirst + 1);
}

TEST_F(LevelFrameTest, WithNoHintLeftTheButtonClicksAndTheLevelRunsOn) {
  game.set("HintValue", 0);
  game.tap(hintButton);
  EXPECT_THAT(game.sounds, ElementsAre(sound::button));
  EXPECT_EQ(game.get("HintValue"), 0);
  expectTimeLeft(59);
}

TEST_F(LevelFrameTest, ASuccessStopsTheClockAndCountsOnceTwoSecondsLater) {
  // Leaves about a second on the clock. The 1.9 seconds after the answer would run past the
  // time-out if the clock still ran.
  game.wait(58);
  game.tap(rightAnswer);
  game.wait(1.9);
  EXPECT_EQ(game.state(), "level 97 none");
  EXPECT_EQ(game.get("SuccessLevelCounter"), 0);
  game.wait(0.2);
  EXPECT_EQ(game.get("SuccessLevelCounter"), 1);
  EXPECT_EQ(game.get("LastClass"), 98);
}

TEST_F(LevelFrameTest, TheSeventhSuccessInARowEarnsTheCompleteScreen) {
  game.set("SuccessLevelCounter", 6);
  game.tap(rightAnswer);
  game.wait(100);
  EXPECT_EQ(game.state(), "level 97 complete");
  EXPECT_EQ(game.get("HintValue"), 16);
  EXPECT_EQ(game.get("SuccessLevelCounter"), 0);
  // A single entry after 100 seconds shows that the screen does not ask again while it stays open.
  EXPECT_THAT(game.urls, ElementsAre(testing::StartsWith("admobca-app-pub-")));

  game.tapOn("Fb_Home-Button.png");
  EXPECT_EQ(game.state(), "title");
  EXPECT_EQ(game.get("LastClass"), 98);
}

TEST_F(LevelFrameTest, TheBackKeyLeavesFromUnderAnOverlay) {
  game.tap(hintButton);
  // The key does not just close the hint overlay; it goes straight to the title.
  game.back();
  EXPECT_EQ(game.state(), "title");
}

TEST_F(LevelFrameTest, TimeInTheBackgroundDoesNotCount) {
  game.engine().enterBackground();
  game.wait(100);
  game.engine().enterForeground();
  // The first step after the return may cover the whole time away, so it must not count either.
  game.engine().update(100);
  expectTimeLeft(59);
}

TEST_F(LevelFrameTest, ARescaleWidensTheLevelAndLaterLevelsTakeItsHeightAtOnce) {
  EXPECT_EQ(game.screen().scaleX(), 0.85F);
  // The number is read up to the first character that is not a digit, so this asks for 80 percent.
  game.scale("80abc");
  game.wait(0.5);
  EXPECT_EQ(game.screen().boundingBox().width, 1024);
  // The screen shrinks towards the top: 0.8 * 768 = 614.4 high, starting at 153.6, it still ends
  // at 768.
  EXPECT_FLOAT_EQ(game.screen().boundingBox().y, 0.2F * 768);

  game.scale("50");
  requestScale("90");
  game.level(97);
  // The new level has the requested height from the start but keeps its usual width of 0.85, even
  // a second later.
  EXPECT_EQ(game.screen().scaleY(), 0.9F);
  game.wait(1);
  EXPECT_EQ(game.screen().scaleX(), 0.85F);
  game.tap(rightAnswer);
  EXPECT_TRUE(game.hasWon());
}

TEST_F(LevelFrameTest, OddScaleTextsDoNoHarm) {
  requestScale(nullptr);
  EXPECT_FALSE(IsScaleWithAnimation);

  // A number too large for an int is held at the largest int, and a text without digits counts as
  // 0.
  for (const auto& [text, line] :
       {std::pair{"99999999999999999999999", "2147483647 scale"}, {"tall", "0 scale"}}) {
    game.scale(text);
    EXPECT_EQ(game.timesLogged(line), 1);
    game.wait(0.6);
    EXPECT_TRUE(game.engine().draw());
  }
  game.tap(rightAnswer);
  game.tap(pauseButton);
  EXPECT_THAT(game.sounds, IsEmpty()) << "a screen of no height takes no touches";

  game.scale("100");
  game.wait(0.6);
  game.tap(rightAnswer);
  EXPECT_TRUE(game.hasWon());
}

TEST_F(LevelFrameTest, TheLastOfARushOfRequestsFromAnotherThreadIsNeverLost) {
  engine::setLogSink({});
  for (int round = 0; round < 200; ++round) {
    // Alternates between 50 and 51, so a lost request shows: the scale would stay at 70 or at the
    // last round's value.
    const int last = 50 + round % 2;
    std::atomic<bool> sent = false;
    const std::jthread host([&] {
      requestScale("70");
      requestScale(std::to_string(last).c_str());
      // Set after both requests, so once the loop below sees it, both have been made.
      sent = true;
    });
    while (!sent) game.engine().update(0);
    // The last request may have come in after the loop's final update had looked for one.
    game.engine().update(0);
    for (int step = 0; step < 2; ++step) game.engine().update(0.25);
    ASSERT_EQ(game.screen().scaleY(), static_cast<float>(last) / 100);
    // Each round plays half a second, so 50 rounds use 25 seconds of the minute.
    if (round % 50 == 0) game.level(97);  // For a fresh clock.
  }
}

}  // namespace
}  // namespace quillby
