#include "desktop/Events.h"

namespace desktop {
namespace {

using engine::Engine;
using engine::TouchPhase;

// Touch screens number their fingers from 0 upwards.
constexpr int mouseFinger = -1;

// SDL echoes a touch as a mouse event, and can echo the mouse as a touch. Only the original counts.
template <typename MouseEvent>
void passMouse(TouchPhase phase, const MouseEvent& mouse, Engine& engine) {
  if (mouse.which == SDL_TOUCH_MOUSEID) return;
  engine.touch(phase, mouseFinger, {static_cast<float>(mouse.x), static_cast<float>(mouse.y)});
}

void passFinger(TouchPhase phase, const SDL_TouchFingerEvent& finger, engine::Size windowSize,
                Engine& engine) {
  if (finger.touchId == SDL_MOUSE_TOUCHID) return;
  engine.touch(phase, static_cast<int>(finger.fingerId),
               {finger.x * windowSize.width, finger.y * windowSize.height});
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
      if (event.motion.state & SDL_BUTTON_LMASK) passMouse(TouchPhase::moved, event.motion, engine);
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
