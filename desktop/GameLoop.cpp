#include "desktop/GameLoop.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include "desktop/Events.h"
#include "engine/core/Log.h"

namespace desktop {
namespace {

/// Keeps frames to their interval on screens that refresh faster, or that do not make a frame wait at all.
class FrameClock {
 public:
  /// Sleeps until the next frame is due, and gives the time since the last.
  engine::Seconds awaitFrame(engine::Seconds interval) {
    // Counting from when the last frame was due keeps the rate exact; a late one is not made up for.
    due_ = std::max(due_ + std::chrono::round<Clock::duration>(Duration(interval)), Clock::now());
    std::this_thread::sleep_until(due_);
    const Clock::time_point now = Clock::now();
    return Duration(now - std::exchange(lastFrame_, now)).count();
  }

 private:
  using Clock = std::chrono::steady_clock;
  using Duration = std::chrono::duration<engine::Seconds>;

  Clock::time_point lastFrame_ = Clock::now();
  Clock::time_point due_;
};

class GameLoop {
 public:
  GameLoop(engine::Engine& engine, const Window& window) : engine_(engine), window_(window) {}

  bool run() {
    if (!showFrame()) return false;
    engine::log("First picture shown");
    followWindow();
    while (!closed_ && !engine_.hasEnded()) {
      if (inBackground_) {
        awaitEvent();
      } else if (!playFrame()) {
        return false;
      }
    }
    return true;
  }

 private:
  void awaitEvent() {
    if (SDL_Event event; SDL_WaitEvent(&event)) handle(event);
  }

  bool playFrame() {
    const engine::Seconds elapsed = clock_.awaitFrame(engine_.frameInterval());
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
    engine_.update(elapsed);
    return showFrame();
  }

  bool showFrame() {
    if (!engine_.draw()) return false;
    engine_.present();
    return true;
  }

  void handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT:
        closed_ = true;
        break;
      case SDL_WINDOWEVENT:
        followWindow();
        break;
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET:
        engine_.reloadGraphics();
        break;
      default:
        passInput(event, window_.size(), engine_);
    }
  }

  void followWindow() {
    engine_.setFrameSize(window_.size());
    const bool hidden = !window_.isOnScreen();
    if (hidden == std::exchange(inBackground_, hidden)) return;
    engine::log("Window %s", hidden ? "hidden" : "shown");
    hidden ? engine_.enterBackground() : engine_.enterForeground();
  }

  engine::Engine& engine_;
  const Window& window_;
  FrameClock clock_;
  bool inBackground_ = false;
  bool closed_ = false;
};

}  // namespace

bool runGameLoop(engine::Engine& engine, const Window& window) { return GameLoop(engine, window).run(); }

}  // namespace desktop
