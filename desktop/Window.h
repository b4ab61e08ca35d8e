#pragma once

#include <SDL.h>

#include <string>

#include "engine/core/Geometry.h"

namespace desktop {

struct WindowDef {
  std::string title;
  std::string iconFile;
  int width = 0;
  int height = 0;
};

/// The program's one window, and with it the connection to the display.
class Window {
 public:
  /// Connects to the display, or reports why it cannot.
  explicit Window(WindowDef def);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  bool hasDisplay() const { return hasDisplay_; }

  /// Puts the window on the screen. Null, with SDL's error set, if that fails.
  SDL_Window* open();

  /// In the units that the mouse is measured in. A dense screen has more pixels than these.
  engine::Size size() const;

  bool isOnScreen() const;

 private:
  WindowDef def_;
  bool hasDisplay_;
  SDL_Window* handle_ = nullptr;
};

}  // namespace desktop
