#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"

namespace engine {
class Layer;
}

namespace quillby {

/// Something that the game did.
struct GameEvent {
  enum class Kind { log, sound, missing, openUrl, output };

  Kind kind;
  std::string text;
};

/// The assets that the build put beside the running program.
std::string builtAssetsFolder();

struct DriverDef {
  std::string assetsFolder = builtAssetsFolder();
  std::string settingsFile;  ///< Empty for a first run that leaves nothing behind.
  engine::Size frameSize{1280, 800};
  engine::Random::Source random;
  std::function<void(const GameEvent&)> onEvent;
  std::function<SDL_Window*()> openWindow;  ///< For measuring: draws into a window instead of into memory.
};

/// A sprite or a label, as it stands on the running screen.
struct NodeView {
  bool isLabel = false;
  bool visible = false;
  engine::Rect box;
  std::string name;  ///< The picture or the text.
};

/// Plays the real game with no window, no sound card and a stepped clock. Points are in the running screen's
/// own design coordinates, and go in the way a finger's do. Every input is followed by one frame.
class Driver {
 public:
  static constexpr engine::Seconds frameTime = 1.0 / 60;

  explicit Driver(const DriverDef& def = {});
  ~Driver();
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;

  void frame() { engine_.update(frameTime); }
  void wait(engine::Seconds duration);

  /// Routes to level n.
  void level(int n);

  void down(engine::Point at, int finger = 0) { touch(engine::TouchPhase::began, at, finger); }
  void move(engine::Point to, int finger = 0) { touch(engine::TouchPhase::moved, to, finger); }
  void up(engine::Point at, int finger = 0) { touch(engine::TouchPhase::ended, at, finger); }
  void cancel(int finger = 0) { touch(engine::TouchPhase::cancelled, {}, finger); }
  void tap(engine::Point at);

  /// Moves a finger that is down, in steps of at most 10 units.
  void slide(engine::Point from, engine::Point to, int finger = 0);

  /// Lands on the first point, slides through the others and lifts on the last.
  void drag(const std::vector<engine::Point>& path);

  void type(const std::string& text);
  void back();
  void scale(const std::string& percent);

  void set(std::string_view key, int value);
  int get(std::string_view key) const;

  /// The level on the screen, or 0 on the title.
  int levelNumber() const;

  /// The topmost open overlay: "none", "pause", "hint", "failed" or "complete".
  std::string overlay() const;

  /// "title", or "level N OVERLAY".
  std::string state() const;

  /// In drawing order.
  std::vector<NodeView> nodes() const;

  /// The title's or the level's layer.
  engine::Layer& screen() const;

  bool shot(const std::string& file) { return engine_.saveScreenshot(file); }

  engine::Engine& engine() { return engine_; }

 private:
  void touch(engine::TouchPhase phase, engine::Point at, int finger);

  engine::Engine engine_;
};

}  // namespace quillby
