/*
 * Takes the host's two calls: one launches the game or reloads its graphics, the other leaves a
 * new height in two atomics for the running Screen to pick up.
 */
#include "Classes/shell/Quillby.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "Classes/shell/GameApplication.h"
#include "Classes/shell/Globals.h"
#include "engine/core/Log.h"

namespace quillby {

void startRenderer(engine::Engine& engine, int width, int height) {
  const engine::Size frame{static_cast<float>(width), static_cast<float>(height)};
  if (engine.hasLaunched()) {
    engine.setFrameSize(frame);
    engine.reloadGraphics();
  } else {
    engine.run(std::make_unique<GameApplication>(), frame);
  }
}

void requestScale(const char* percent) {
  if (percent == nullptr) return;
  const auto number =
      static_cast<int>(std::clamp<long long>(std::strtoll(percent, nullptr, 10), INT_MIN, INT_MAX));
  ScalePixels.store(static_cast<float>(number), std::memory_order_relaxed);
  // Raised after the number is stored. This release pairs with the acquire in Screen's
  // takeScaleRequest, so a reader that sees the flag never gets an older number.
  IsScaleWithAnimation.store(true, std::memory_order_release);
  engine::log("%d scale", number);
}

}  // namespace quillby
