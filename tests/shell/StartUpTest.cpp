/*
 * Starts the game under varied conditions and checks what it sets up: the stored defaults, the
 * squeeze for the frame size, a second start of the renderer and the outlines of text. The tests
 * of the settings give two runs one file in a scratch folder; the first run must be destroyed
 * before the second begins, so each sits in a block of its own.
 */
#include <SDL_surface.h>
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <optional>

#include "Classes/shell/Basics.h"
#include "Classes/shell/Globals.h"
#include "Classes/shell/Quillby.h"
#include "Classes/shell/Sounds.h"
#include "engine/core/Notifications.h"
#include "engine/device/Audio.h"
#include "engine/device/Fonts.h"
#include "tests/support/Game.h"
#include "tests/support/Scratch.h"

namespace quillby {
namespace {

/// While it lives no file can grow beyond a size, so the settings stop at whichever write got that far.
class FileSizeLimit {
 public:
  // Only the soft limit is lowered. The hard one keeps its value, since an ordinary process could
  // not raise it again afterwards. SIGXFSZ has to be ignored, or a write past the limit would end
  // the process instead of failing.
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &before_);
    const rlimit limit{bytes, before_.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  // A copy would put the old limit back while the other object still relied on the new one.
  FileSizeLimit(const FileSizeLimit&) = delete;
  ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &before_); }

 private:
  rlimit before_{};
};

TEST(StartUp, OnlyTheFirstRunWritesTheDefaults) {
  const support::ScratchFolder folder;
  const DriverDef def{.settingsFile = folder.path("settings")};
  {
    Game first(def);
    EXPECT_EQ(first.state(), "title");
    EXPECT_EQ(engine::audio().music(), sound::backgroundMusic);
    EXPECT_EQ(first.get("RemainingGameToPlay"), 4);
    EXPECT_THAT(folder.read("settings"), testing::HasSubstr("RemainingMiniGameToPlays_6"));
    first.start(97);
    first.tapOn("Hint_Button.png");
  }
  const Game second(def);
  // These values were left by the first run; writing the defaults again would have put the stored
  // level back to 1.
  EXPECT_EQ(RemainingMinigameToPlay, 14);
  EXPECT_EQ(second.get("LastClass"), 97);
}

TEST(StartUp, AFirstRunCutShortAtAnyWriteStillEndsWithHintsAndALevel) {
  const support::FaultRecorder faults;
  // Limits of 0 to 390 bytes in steps of 10 cut the first run short at 40 different points.
  for (rlim_t bytes = 0; bytes < 400; bytes += 10) {
    const support::ScratchFolder folder;
    const DriverDef def{.settingsFile = folder.path("settings")};
    {
      // Declared before the driver and so destroyed after it, which keeps the limit on whatever
      // the driver writes while closing.
      const FileSizeLimit limit(bytes);
      const Driver interrupted(def);
    }
    const Game next(def);
    EXPECT_EQ(next.get("HintValue"), 15) << bytes;
    EXPECT_EQ(next.get("LastClass"), 1) << bytes;
  }
}

TEST(StartUp, TheFrameSizeChoosesTheSqueeze) {
  struct Case {
    engine::Size frame;
    float ratio;
    const char* secondLogLine;
  };
  // 600 x 1024 and 1024 x 600 give different ratios, so width and height are not interchangeable.
  for (const Case& row : {Case{{600, 1024}, 0.82F, "15"}, Case{{540, 960}, 0.80F, "S4 MINI"},
                          Case{{800, 1280}, 0.85F, "TEst1 Done GALXY S4"}, Case{{1024, 600}, 0.85F, "15"}}) {
    const Game game({.frameSize = row.frame});
    EXPECT_EQ(ScaleingRatio, row.ratio);
    EXPECT_EQ(game.logs.at(1), row.secondLogLine);
  }
}

TEST(StartUp, ASecondRendererStartLaunchesNothing) {
  Game game;
  int posted = 0;
  engine::notifications().observe("event_come_to_foreground", [&] { ++posted; });
  game.start(97);
  // Posts the foreground event once but must leave the running level alone, so the answer button
  // below still wins.
  startRenderer(game.engine(), 640, 480);
  EXPECT_EQ(posted, 1);
  EXPECT_THAT(game.logs, testing::IsEmpty());
  game.tapOn("level97_Answer-Button-3");
  EXPECT_TRUE(game.hasWon());
}

TEST(StartUp, OutlinesLightTextInNavyAndPureBlueInWhite) {
  const Game game;
  struct Case {
    Colour text;
    std::optional<Colour> outline;
  };
  constexpr Colour navy{0x23, 0x30, 0x4D};
  // The last colour is one step short of full blue and gets no outline, so a near match is not
  // enough.
  for (const Case& row : {Case{Colour{}, navy}, Case{{255, 220, 90}, navy}, Case{captionBlue, Colour{}},
                          Case{{200, 40, 40}, std::nullopt}, Case{{0, 0, 254}, std::nullopt}}) {
    const engine::Image image = engine::fonts().rasterise("I", {.size = 80, .colour = row.text});
    ASSERT_TRUE(image);
    // The first solid pixel from the left of the middle row: the outline's, or else the letter's.
    const auto* pixel =
        static_cast<const std::uint8_t*>(image->pixels) + std::ptrdiff_t{image->h / 2} * image->pitch;
    while (pixel[3] < 255) pixel += 4;
    // Without an outline the first solid pixel belongs to the letter, so the text's own colour is
    // expected.
    const Colour expected = row.outline.value_or(row.text);
    EXPECT_EQ((Colour{pixel[0], pixel[1], pixel[2]}), expected) << "text " << int{row.text.red};
  }
}

}  // namespace
}  // namespace quillby
