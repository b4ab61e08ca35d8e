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
  /// Reports why if the window does not open, and its handle is then null.
  explicit Window(const WindowDef& def);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  SDL_Window* handle() const { return handle_; }

  /// In the units that the mouse is measured in. A dense screen has more pixels than these.
  engine::Size size() const;

  bool isOnScreen() const;

 private:
  SDL_Window* handle_ = nullptr;
};

}  // namespace desktop
