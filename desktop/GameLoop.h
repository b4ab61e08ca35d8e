#pragma once

#include "desktop/Window.h"
#include "engine/Engine.h"

namespace desktop {

/// Plays a launched game in `window` until one of them closes. False if it ended because it could not draw.
bool runGameLoop(engine::Engine& engine, const Window& window);

}  // namespace desktop
