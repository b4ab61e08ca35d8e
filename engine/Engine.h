// What a host sees of the engine.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "engine/Services.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Touch.h"

struct SDL_Window;

namespace engine {

/// A game, as the engine sees it.
class Application {
 public:
  virtual ~Application() = default;

  /// Sets the game up and shows its first scene. False if it cannot run.
  virtual bool launch() = 0;
  virtual void didEnterBackground() = 0;
  virtual void willEnterForeground() = 0;
};

struct EngineDef {
  using Listener = std::function<void(const std::string&)>;

  std::string assetsFolder;
  std::string settingsFile;  ///< Empty keeps the settings in memory.
  int oversampling = 1;      ///< 2 draws frames in memory at twice their size, for smoother edges.
  bool sound = true;         ///< False leaves the sound device alone.
  Random::Source random;     ///< Empty for an unpredictable run.
  Listener onEffect;         ///< Hears the name of each sound effect played.
  Listener onMissingAsset;   ///< Hears the name of each asset that did not load.
  Listener onOpenUrl;

  /// Asked, when the first frame is drawn, for a window that outlives the engine. Empty draws into memory.
  std::function<SDL_Window*()> openWindow;
};

/// Owns every service. A host makes one at a time and calls it from one thread, the rendering thread.
/// It has no loop and no clock of its own.
class Engine {
 public:
  explicit Engine(const EngineDef& def);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// Launches `application` in a frame of the given size in pixels.
  bool run(std::unique_ptr<Application> application, Size frameSize);
  bool hasLaunched() const;

  /// Whether the game has asked to be closed.
  bool hasEnded() const;

  /// The frame that the design size is stretched over, and that touches are measured in. A side that is not a
  /// finite number keeps its length.
  void setFrameSize(Size frameSize);

  /// The time that the game would like to pass between frames.
  Seconds frameInterval() const;

  /// Lets `elapsed` pass in the game; a time that is not a finite number counts as none. Does nothing in the
  /// background.
  void update(Seconds elapsed);

  /// Draws the running scene, loading any picture that it needs. False if there is nothing to draw with.
  bool draw();

  /// Shows in the window what was drawn.
  void present();

  /// Copies what was drawn into `rgba`: four bytes for each pixel of the frame, top row first.
  bool readPixels(std::span<std::uint8_t> rgba);

  /// Draws the frame and saves it as a PNG.
  bool saveScreenshot(const std::string& file);

  /// Forgets all that was on the drawing surface, after that was lost, and loads it again.
  void reloadGraphics();

  /// One finger's event, in pixels from the top left corner of the frame. A point that is not finite is no
  /// place: a finger cannot land or move there, and lifting it there cancels its touch.
  void touch(TouchPhase phase, int finger, ScreenPoint pixel);
  void pressBackKey();

  /// Whether a text box is waiting for keys.
  bool wantsText() const;
  void typeText(const std::string& utf8);
  void pressBackspace();
  void pressReturn();

  void enterBackground();
  void enterForeground();

  struct State;

 private:
  std::unique_ptr<State> state_;
};

}  // namespace engine
