#include "desktop/Events.h"

#include <cmath>

namespace desktop {
namespace {

using engine::Engine;
using engine::Point;
using engine::TouchPhase;

// Touch screens number their fingers from 0 upwards.
constexpr int mouseFinger = -1;

/// In pixels.
constexpr float longestStep = 8;

/// A quick hand moves far between two events. The points in between are passed on too, so that a swipe
/// touches all that it crosses. `travel` is how far the pointer has come to reach `to`.
void passTouch(TouchPhase phase, int finger, Point to, Point travel, Engine& engine) {
  const int steps = static_cast<int>(std::ceil(engine::distance(travel, {}) / longestStep));
  for (int left = steps - 1; phase == TouchPhase::moved && left > 0; --left) {
    const Point between = to - travel * static_cast<float>(left) / static_cast<float>(steps);
    engine.touch(phase, finger, {between.x, between.y});
  }
  engine.touch(phase, finger, {to.x, to.y});
}

Point pixels(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }

// SDL echoes a touch as a mouse event, and can echo the mouse as a touch. Only the original counts.
template <typename MouseEvent>
void passMouse(TouchPhase phase, const MouseEvent& mouse, Engine& engine, Point travel = {}) {
  if (mouse.which == SDL_TOUCH_MOUSEID) return;
  passTouch(phase, mouseFinger, pixels(mouse.x, mouse.y), travel, engine);
}

void passFinger(TouchPhase phase, const SDL_TouchFingerEvent& finger, engine::Size windowSize,
                Engine& engine) {
  if (finger.touchId == SDL_MOUSE_TOUCHID) return;
  passTouch(phase, static_cast<int>(finger.fingerId),
            {finger.x * windowSize.width, finger.y * windowSize.height},
            {finger.dx * windowSize.width, finger.dy * windowSize.height}, engine);
}

void passKey(const SDL_KeyboardEvent& key, Engine& engine) {
  switch (key.keysym.sym) {
    case SDLK_ESCAPE:
      if (!key.repeat) engine.pressBackKey();
      break;
    case SDLK_BACKSPACE:
      engine.pressBackspace();
      break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      engine.pressReturn();
      break;
    default:
      break;
  }
}

}  // namespace

void passInput(const SDL_Event& event, engine::Size windowSize, Engine& engine) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) passMouse(TouchPhase::began, event.button, engine);
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.state & SDL_BUTTON_LMASK) {
        passMouse(TouchPhase::moved, event.motion, engine, pixels(event.motion.xrel, event.motion.yrel));
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) passMouse(TouchPhase::ended, event.button, engine);
      break;
    case SDL_FINGERDOWN:
      passFinger(TouchPhase::began, event.tfinger, windowSize, engine);
      break;
    case SDL_FINGERMOTION:
      passFinger(TouchPhase::moved, event.tfinger, windowSize, engine);
      break;
    case SDL_FINGERUP:
      passFinger(TouchPhase::ended, event.tfinger, windowSize, engine);
      break;
    case SDL_KEYDOWN:
      passKey(event.key, engine);
      break;
    case SDL_TEXTINPUT:
      engine.typeText(event.text.text);
      break;
    default:
      break;
  }
}

}  // namespace desktop
