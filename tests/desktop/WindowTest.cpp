// The real program, on a display of its own, played with real mouse and keyboard events.
#include <gmock/gmock.h>

#include <cmath>
#include <csignal>

#include "Classes/levels/drag/Level1Layout.h"
#include "Classes/levels/mixed/Level10Layout.h"
#include "engine/core/Geometry.h"
#include "engine/data/Settings.h"
#include "tests/desktop/Process.h"
#include "tests/support/Eventually.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;
using engine::Point;
using support::eventually;
using support::Process;
using testing::AllOf;
using testing::HasSubstr;
using testing::MatchesRegex;

// The test finds its own folder, since each program starts in an empty folder where a relative
// path would lead nowhere.
const fs::path buildFolder = fs::read_symlink("/proc/self/exe").parent_path();
const std::string program = buildFolder / "quillby";

// The regular expression must match the whole text: one line that is not empty, with its line
// break and nothing after it.
auto isOneLineWith(const std::string& text) { return AllOf(MatchesRegex("[^\n]+\n"), HasSubstr(text)); }

TEST(CommandLine, HelpAndMistakesNeedNoDisplay) {
  // For env, -u removes a variable, so the program sees no display even when the test runs on a
  // desktop.
  Process help({"-u", "DISPLAY", program, "--help"});
  EXPECT_EQ(help.wait(), 0);
  EXPECT_THAT(help.output(), HasSubstr("--verbose"));

  Process mistake({"-u", "DISPLAY", program, "--verbos"});
  EXPECT_EQ(mistake.wait(), 2);
  EXPECT_THAT(mistake.errors(), isOneLineWith("--verbos"));
}

TEST(CommandLine, WithoutADisplayItSaysWhatToDo) {
  Process game({"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER", program});
  EXPECT_EQ(game.wait(), 1);
  EXPECT_THAT(game.errors(), isOneLineWith("DISPLAY"));
}

TEST(CommandLine, WithoutItsAssetsItSaysWhatToDo) {
  const support::ScratchFolder elsewhere;
  fs::copy(program, elsewhere.path());
  // The library must lie beside the copied program, or it would fail to start before it could miss
  // its assets.
  fs::create_symlink(buildFolder / "libquillby.so", elsewhere.path("libquillby.so"));
  Process game({elsewhere.path("quillby")});
  EXPECT_EQ(game.wait(), 1);
  EXPECT_THAT(game.errors(), AllOf(isOneLineWith(elsewhere.path("assets")), HasSubstr("scripts/play")));
}

/// Steps wait for what the game logs or saves, never for a length of time, so a slow machine only slows them.
class RealWindow : public testing::Test {
 protected:
  void SetUp() override {
    // With -displayfd 1, Xvfb picks a free display and prints its number once it is ready. Waiting
    // for the line break means that the number is complete.
    ASSERT_TRUE(eventually([&] { return server_.printed("\n"); })) << server_.errors();
    display_ = "DISPLAY=:" + std::to_string(std::stoi(server_.output()));
  }

  void TearDown() override {
    // A test that fails before its launch has no game to ask.
    if (!game_) return;
    EXPECT_EQ(game_->errors(), "");
    if (HasFailure()) std::fputs(game_->output().c_str(), stdout);
  }

  void launch(const std::vector<std::string>& arguments = {"--verbose"}) {
    // The graphics driver keeps memory until the end, which is not the game's to answer for.
    std::vector<std::string> command{display_,
                                     "XDG_DATA_HOME=" + home_.path(),
                                     "XDG_CACHE_HOME=" + home_.path(),
                                     "SDL_VIDEODRIVER=x11",
                                     "SDL_AUDIODRIVER=dummy",
                                     "ASAN_OPTIONS=detect_leaks=0",
                                     program};
    command.insert(command.end(), arguments.begin(), arguments.end());
    // When a test launches again, this first ends the earlier game. The new one gets the same home
    // folder and so finds its progress.
    game_.emplace(command);
    // Waits until the window is visible. The conversion drops the line break, and throws if no
    // window was found.
    window_ =
        std::to_string(std::stoul(xdotool({"search", "--sync", "--onlyvisible", "--name", "^Quillby$"})));
    // No window manager runs on this display to give the window the keyboard.
    xdotool({"windowfocus", window_});
  }

  Process& game() { return *game_; }

  bool logs(const std::string& text) {
    // Each find moves on past the text, so successive calls must follow the order of the log, and
    // asking twice for the same text needs it printed twice.
    return eventually([&] { return game_->printed(text); });
  }

  // ---- Progress

  void saveProgressAt(int level) {
    // For use before a launch: it writes the file that the game then reads.
    engine::Settings settings(settingsFile());
    settings.setBool("AppFirstTime", true);
    settings.setInt("HintValue", 15);
    settings.setInt("LastClass", level);
    settings.flush();
  }

  bool saves(const char* key, int value) {
    // Another process writes the file, so each try reads it afresh.
    return eventually([&] { return engine::Settings(settingsFile()).getInt(key) == value; });
  }

  bool reaches(int level) { return saves("LastClass", level); }

  // ---- Mouse and keyboard, at points of the running screen

  void click(Point point) {
    moveMouse(point);
    xdotool({"click", "1"});
  }

  /// So quick that the mouse reports nothing between its ends.
  void flick(Point from, Point to) {
    moveMouse(from);
    xdotool({"mousedown", "1"});
    moveMouse(to);
    xdotool({"mouseup", "1"});
  }

  void press(const std::string& key) { xdotool({"key", key}); }

  /// For what is still on its way to its place.
  bool clickUntil(Point point, const std::string& logged) {
    // Clicks again on every try, so use it only where extra clicks do no harm.
    return eventually([&] {
      click(point);
      return game_->printed(logged);
    });
  }

  /// Goes from the title into the level that is next.
  bool pressPlay() {
    // The title says that it is gone, and then the level says so too.
    const std::string titleGone = "Mainscreen false called";
    return clickUntil({420, 216}, "Sound play button.mp3") && logs(titleGone) && logs(titleGone);
  }

  // ---- The window

  void resize(engine::Size size) {
    // moveMouse scales by this size, so it has to follow the window.
    size_ = size;
    xdotool({"windowsize", "--sync", window_, toText(size.width), toText(size.height)});
  }

  void setMinimised(bool minimised) { xdotool({minimised ? "windowunmap" : "windowmap", "--sync", window_}); }

 private:
  static std::string toText(float pixels) { return std::to_string(std::lround(pixels)); }

  std::string settingsFile() const { return home_.path("quillby/settings.json"); }

  void moveMouse(Point point) {
    constexpr float squeeze = 0.85F;
    // The game's screen of 1024 by 768 fills the window's height but only the middle 85% of its
    // width, and its y points up. In a window of 1280 by 800, (166, 705) becomes pixel (272, 66).
    const float across = 0.5F + (point.x / 1024 - 0.5F) * squeeze;
    const float down = 1 - point.y / 768;
    xdotool({"mousemove", "--window", window_, toText(across * size_.width), toText(down * size_.height)});
  }

  std::string xdotool(std::vector<std::string> command) {
    // The display goes first, as env wants its settings before the program. The time limit ends a
    // wait of xdotool that would never finish, and the status check then fails the test.
    command.insert(command.begin(), {display_, "timeout", "60", "xdotool"});
    Process tool(command);
    EXPECT_EQ(tool.wait(), 0) << tool.errors();
    return tool.output();
  }

  support::ScratchFolder home_;
  // Members are destroyed in reverse order, so declared here the server outlives the game, and the
  // home folder outlives both.
  Process server_{{"Xvfb", "-displayfd", "1", "-screen", "0", "1280x800x24", "-nolisten", "tcp", "-noreset"}};
  std::string display_;
  std::optional<Process> game_;
  std::string window_;
  engine::Size size_{1280, 800};
};

constexpr Point hintButton{166, 705};
constexpr Point rightAnswerOf97{888, 491};

TEST_F(RealWindow, AFirstRunGetsIntoLevel1AndDragsATile) {
  using quillby::level1::slotPoints;
  launch();
  ASSERT_TRUE(pressPlay());
  flick(slotPoints.front(), slotPoints.back());
  EXPECT_TRUE(logs("Item No ")) << "a held tile logs each move";
  EXPECT_TRUE(logs("ccp(POSX*722,POSY*260)")) << "the drop is logged with its point";
}

TEST_F(RealWindow, ProgressOutlivesAKill) {
  saveProgressAt(97);
  launch();
  ASSERT_TRUE(pressPlay());
  click(hintButton);
  // Waiting for each save before the next step makes sure that the kill below comes after the
  // writes.
  ASSERT_TRUE(saves("HintValue", 14));
  press("Escape");
  ASSERT_TRUE(logs("Mainscreen True called"));
  ASSERT_TRUE(pressPlay());
  click(rightAnswerOf97);
  ASSERT_TRUE(reaches(98));

  // SIGKILL leaves the game no chance to save on its way out, so what the next launch finds was
  // already on disk.
  game().stop(SIGKILL);
  launch();
  EXPECT_TRUE(logs("\n14\n")) << "the hints left are logged at launch";
  ASSERT_TRUE(logs("Mainscreen True called"));
  EXPECT_TRUE(reaches(98));
}

TEST_F(RealWindow, PlaysOnAfterBeingMinimisedAndResized) {
  saveProgressAt(97);
  launch();
  ASSERT_TRUE(pressPlay());

  setMinimised(true);
  ASSERT_TRUE(logs("Window hidden"));
  setMinimised(false);
  ASSERT_TRUE(logs("Window shown"));
  // A new size with another shape shows that clicks still land after the picture has been scaled
  // afresh.
  resize({640, 600});

  click(rightAnswerOf97);
  EXPECT_TRUE(reaches(98));
}

TEST_F(RealWindow, AFlickOfTheMouseFindsEachHiddenWord) {
  saveProgressAt(10);
  launch();
  ASSERT_TRUE(pressPlay());
  for (const auto& word : quillby::level10::words) {
    // Drags from the first letter to the last, whose index comes from the length of the text.
    flick(word.letterPoints.front(), word.letterPoints[word.text.size() - 1]);
  }
  EXPECT_TRUE(logs("GameComplete"));
}

TEST_F(RealWindow, TypesAndCorrectsAnAnswer) {
  saveProgressAt(13);
  launch();
  ASSERT_TRUE(pressPlay());
  ASSERT_TRUE(clickUntil({695, 524}, "Sound tap button.mp3"));
  // BackSpace removes the first x. The expected Nc also lacks the second one, typed when the box
  // already holds two letters.
  for (const char* key : {"N", "x", "BackSpace", "c", "x", "Return"}) press(key);
  click({367, 301});
  EXPECT_TRUE(logs("\nNc\n")) << "OK logs what this box holds";
}

TEST_F(RealWindow, AFirstRunPrintsNothingAndClosesCleanly) {
  // Without --verbose there is no log to wait for, so the saved level shows that the game is
  // running.
  launch({});
  ASSERT_TRUE(reaches(1));
  // A program that SIGTERM simply ended would give 128 + 15 = 143. 0 means that it closed by
  // itself.
  EXPECT_EQ(game().stop(SIGTERM), 0);
  EXPECT_EQ(game().output(), "");
}

}  // namespace
}  // namespace desktop
