#include "tools/Hammer.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "Classes/shell/Progress.h"
#include "Classes/shell/Router.h"
#include "Classes/shell/Sounds.h"
#include "engine/scene/Layer.h"
#include "tools/Driver.h"

namespace quillby {
namespace {

using engine::Point;

constexpr int eventsPerVisit = 250;

/// No level keeps a player waiting this long between a verdict and what follows it.
constexpr int longestWaitInFrames = 4 * 60;

class Hammer {
 public:
  explicit Hammer(const HammerDef& def)
      : dice_(engine::Random::seeded(def.seed)),
        game_({.settingsFile = def.settingsFile,
               .frameSize = {160, 100},
               .random = engine::Random::seeded(~def.seed),
               .onEvent = [this](const GameEvent& event) { hear(event); }}) {}

  HammerReport run(long long events) {
    for (int level = 1; report_.events < events && !report_.fault; level = level % levelCount + 1)
      visit(level);
    report_.levelsSeen = static_cast<int>(levelsSeen_.size());
    return report_;
  }

 private:
  struct Finger {
    bool down = false;
    Point at;
    Point headingFor;
  };

  void visit(int level) {
    if (oneIn(4)) game_.set(setting::hintsLeft, below(4));
    game_.scale("100");
    game_.level(level);
    levelsSeen_.insert(game_.levelNumber());
    deadFrames_ = 0;

    for (int event = 0; event < eventsPerVisit && !report_.fault; ++event) {
      act();
      ++report_.events;
      inspect();
    }
    // Hands off, to see whether the screen comes back by itself. Sometimes the clock gets to run out.
    idle(oneIn(8) ? 61 * 60 : longestWaitInFrames + 1);
  }

  /// Each act lets one frame pass.
  void act() {
    static constexpr std::array texts{"a", "axe", "EE", "é", "語", "\xff\x80", "\n", ""};
    static constexpr std::array scales{"100", "100", "85", "40", "0", "-30", "tall", "99999999999"};
    const int roll = below(1000);
    if (roll < 890) return useFinger(below(static_cast<int>(fingers_.size())));
    if (roll < 900) return pressFrameButton();
    if (roll < 930) return game_.type(anyOf(texts));
    if (roll < 934) return game_.scale(anyOf(scales));
    if (roll < 935) return game_.back();

    engine::Engine& engine = game_.engine();
    if (roll < 945) {
      oneIn(3) ? engine.pressReturn() : engine.pressBackspace();
    } else if (roll < 950) {
      engine.enterBackground();
      useFinger(0);
      engine.enterForeground();
    } else if (roll < 951) {
      oneIn(4) ? engine.reloadGraphics() : void(engine.draw());
    } else {
      idle(below(40));
    }
    game_.frame();
  }

  void useFinger(int number) {
    Finger& finger = fingers_[number];
    if (!finger.down) {
      finger = {true, somewhere(), somewhere()};
      game_.down(finger.at, number);
    } else if (oneIn(3)) {
      finger.down = false;
      oneIn(8) ? game_.cancel(number) : game_.up(finger.at, number);
    } else {
      finger.at = oneIn(2) ? finger.headingFor : finger.at + (finger.headingFor - finger.at) * 0.2F;
      game_.move(finger.at, number);
    }
  }

  /// Pause or hint, or the close button of their overlay, tapped by a free finger while the others stay down.
  void pressFrameButton() {
    static constexpr std::array buttons{"Pause_Button.png", "Hint_Button.png", "Pause_resume.png",
                                        "Help_CloseButton.png"};
    const auto free = std::ranges::find_if(fingers_, [](const Finger& finger) { return !finger.down; });
    std::vector<Point> shown;
    for (const NodeView& node : game_.nodes()) {
      if (node.visible && std::ranges::find(buttons, node.name) != buttons.end()) {
        shown.push_back(node.box.centre());
      }
    }
    if (free == fingers_.end() || shown.empty()) return game_.frame();
    const int number = static_cast<int>(free - fingers_.begin());
    const Point at = anyOf(shown);
    game_.down(at, number);
    game_.up(at, number);
  }

  /// Mostly on something, hidden targets included: a finger that only hits the sky finds few faults.
  Point somewhere() {
    constexpr engine::Rect window{-90, 0, 1204, 768};
    const Point thing = anyOf(game_.nodes()).box.centre();
    if (window.contains(thing) && !oneIn(5)) return thing + Point{dice_.between(-8, 8), dice_.between(-8, 8)};
    return {dice_.between(window.x, window.maxX()), dice_.between(window.y, window.maxY())};
  }

  void idle(int frames) {
    for (; frames > 0 && !report_.fault; --frames) {
      game_.frame();
      inspect();
    }
  }

  void inspect() {
    const engine::Layer& screen = game_.screen();
    const bool dead = (!screen.isTouchEnabled() || screen.isPaused()) && game_.overlay() == "none";
    deadFrames_ = dead ? deadFrames_ + 1 : 0;
    if (deadFrames_ > longestWaitInFrames) fail("the screen stays dead on " + game_.state());

    const int successes = game_.get(setting::successesInARow);
    if (!isLevel(game_.get(setting::levelToPlay)) || game_.get(setting::hintsLeft) < 0 || successes < 0 ||
        successes >= bonusSuccesses) {
      fail("the settings are invalid on " + game_.state());
    }
  }

  void hear(const GameEvent& event) {
    if (event.kind == GameEvent::Kind::missing) fail(event.text + " is missing");
    if (event.kind != GameEvent::Kind::sound) return;
    const bool won = event.text == sound::success;
    const bool lost = event.text == sound::failure;
    report_.wins += won ? 1 : 0;
    report_.losses += lost ? 1 : 0;
    // Nothing may be decided under the pause or the hint: a verdict there came from a finger held into them.
    // The failure overlay plays its sound before it is on the screen, so what covers the level is the older
    // one.
    if (!won && !lost) return;
    if (const std::string covering = game_.overlay(); covering == "pause" || covering == "hint") {
      fail(
          fmt::format("{} under the {} overlay on {}", won ? "a win" : "a failure", covering, game_.state()));
    }
  }

  void fail(const std::string& what) {
    if (!report_.fault) report_.fault = fmt::format("After {} events, {}", report_.events, what);
  }

  int below(int limit) { return static_cast<int>(dice_.unit() * limit); }
  bool oneIn(int chances) { return below(chances) == 0; }

  template <class List>
  typename List::value_type anyOf(const List& list) {
    return list[below(static_cast<int>(list.size()))];
  }

  HammerReport report_;
  std::set<int> levelsSeen_;
  std::array<Finger, 3> fingers_;
  int deadFrames_ = 0;
  engine::Random dice_;
  Driver game_;
};

}  // namespace

HammerReport hammer(const HammerDef& def) { return Hammer(def).run(def.events); }

}  // namespace quillby
