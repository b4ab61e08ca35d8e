#pragma once

#include <SDL.h>

#include "engine/Engine.h"

namespace desktop {

/// Passes an event of the mouse, a touch screen or the keyboard on to the engine, and ignores any other.
void passInput(const SDL_Event& event, engine::Size windowSize, engine::Engine& engine);

}  // namespace desktop
