// The game's entry points. Frames and input go to the engine::Engine that the host has made.
#pragma once

#include "engine/Engine.h"

namespace quillby {

/// To be called whenever the host's drawing surface has been made, with its size in pixels. The first call
/// launches the game; a later one only reloads what was on the lost surface.
void startRenderer(engine::Engine& engine, int width, int height);

/// Asks the running screen, and every level after it, to take `percent` of the frame's height. The number is
/// the text's leading digits, 0 if there are none; a null text is ignored. Any thread may call this.
void requestScale(const char* percent);

}  // namespace quillby
