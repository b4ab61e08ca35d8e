/*
 * Builds buttons and labels on the running screen, then taps them by the picture or text that
 * shows and reads the outcome from the visible nodes. The padding of file numbers is checked
 * without a game.
 */
#include "Classes/shell/UiHelpers.h"

#include <gtest/gtest.h>

#include "engine/scene/Layer.h"
#include "tests/support/Game.h"

namespace quillby {
namespace {

TEST(UiHelpers, TogglesShowOneFaceAtATimeAndReportEachTap) {
  Game game;
  int taps = 0;
  const auto count = [&](MenuItem&) { ++taps; };
  const auto& pictures =
      createToggleButton(game.screen(), "Pause_home.png", "Pause_resume.png", count, {200, 200});
  createLabelToggleButton(game.screen(), "Yes", "No", count, {600, 200}, 30);

  game.tapOn("Pause_home.png");
  game.tapOn("Yes");
  EXPECT_EQ(pictures.selectedIndex(), 1U);
  EXPECT_TRUE(game.shows("Pause_resume.png") && game.shows("No"));
  EXPECT_FALSE(game.shows("Pause_home.png") || game.shows("Yes"));
  // The lookup sees only faces that show, so "No" can be tapped only because the tap on "Yes"
  // turned the toggle over.
  game.tapOn("No");
  EXPECT_TRUE(game.shows("Yes"));
  EXPECT_EQ(taps, 3);
}

TEST(UiHelpers, TextsComeOutAtTheSizeAskedFor) {
  Game game;
  int taps = 0;
  createLabel(game.screen(), "Label", {300, 300}, 30, {}, 7);
  createLabelButton(
      game.screen(), "Button", [&](MenuItem&) { ++taps; }, {600, 300}, 30);
  // A plain label on no screen gives the expected height, so the test holds whatever the font's
  // own line height is.
  const float height = Label::create("Plain", {.size = 30})->size().height;
  EXPECT_NEAR(game.find("Label").box.height, height, 1);
  EXPECT_NEAR(game.find("Button").box.height, height, 1);
  game.tapOn("Button");
  EXPECT_EQ(taps, 1);
}

TEST(UiHelpers, FileNumbersArePadded) {
  EXPECT_EQ(fileNumber("a", 9) + fileNumber("b", 10) + fileNumber("c", 100), "a0009.pngb0010.pngc0100.png");
}

}  // namespace
}  // namespace quillby
