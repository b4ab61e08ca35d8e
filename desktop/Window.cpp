#include "desktop/Window.h"

#include <SDL_image.h>

#include "engine/core/Log.h"
#include "engine/device/Image.h"

namespace desktop {
namespace {

constexpr int smallestFraction = 4;

bool connectToDisplay() {
  // Left to choose, SDL falls back on a driver that shows nothing, and the game would run unseen.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
  // The click that brings the window to the front is meant for the game too.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  return SDL_Init(SDL_INIT_VIDEO) == 0;
}

SDL_Window* createWindow(const WindowDef& def) {
  // Asking for OpenGL at once spares the renderer from closing the window to open another.
  for (const Uint32 drawing : {Uint32{SDL_WINDOW_OPENGL}, Uint32{0}}) {
    SDL_Window* window =
        SDL_CreateWindow(def.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, def.width,
                         def.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | drawing);
    if (window) return window;
  }
  return nullptr;
}

void setIcon(SDL_Window* window, const std::string& file) {
  if (const engine::Image icon{IMG_Load(file.c_str())}) {
    SDL_SetWindowIcon(window, icon.get());
  } else {
    engine::reportFault("Cannot load %s: %s", file.c_str(), IMG_GetError());
  }
}

}  // namespace

Window::Window(WindowDef def) : def_(std::move(def)), hasDisplay_(connectToDisplay()) {
  if (hasDisplay_) return;
  engine::reportFault("Cannot open a display (%s). Start the game from a graphical desktop, or set DISPLAY.",
                      SDL_GetError());
}

SDL_Window* Window::open() {
  if (!handle_) handle_ = createWindow(def_);
  if (!handle_) return nullptr;
  SDL_SetWindowMinimumSize(handle_, def_.width / smallestFraction, def_.height / smallestFraction);
  setIcon(handle_, def_.iconFile);
  return handle_;
}

Window::~Window() {
  if (handle_) SDL_DestroyWindow(handle_);
  SDL_Quit();
}

engine::Size Window::size() const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(handle_, &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

bool Window::isOnScreen() const {
  return (SDL_GetWindowFlags(handle_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

}  // namespace desktop
