/*
 * Passes made-up SDL events through the desktop's input code and compares what a layer in the
 * running scene hears. Each case starts a new engine, adds a listening layer, sends the events in
 * order and returns the layer's notes as text. The checks cover the change of coordinates, events
 * that SDL reports twice, fast moves and key repeat.
 */
#include "desktop/Events.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"

namespace desktop {
namespace {

using testing::ElementsAre;

// SDL gives fingers as fractions of the window and the mouse in pixels, both from the top. Here a
// finger at (0.25, 0.25) and a mouse at (50, 25) both arrive at (50, 75), since layers count y
// from the bottom.
constexpr engine::Size windowSize{200, 100};

class Listener final : public engine::Layer {
 public:
  Listener() {
    setTouchEnabled(true);
    setBackKeyEnabled(true);
  }

  std::vector<std::string> heard;

 private:
  void onTouchBegan(const engine::Touch& touch) override { note("began", touch); }
  void onTouchMoved(const engine::Touch& touch) override { note("moved", touch); }
  void onTouchEnded(const engine::Touch& touch) override { note("ended", touch); }
  void onBackKey() override { heard.emplace_back("back"); }

  void note(const char* phase, const engine::Touch& touch) {
    heard.push_back(fmt::format("{} {:.0f} {:.0f}", phase, touch.location.x, touch.location.y));
  }
};

std::vector<std::string> heardOf(const std::vector<SDL_Event>& events) {
  engine::Engine engine({.sound = false});
  engine.setFrameSize(windowSize);
  // The scene shares ownership of the layer, so the reference holds while the engine lives. The
  // notes are copied out on return, before the engine goes.
  const auto& listener = engine::director().runningScene().addChild(std::make_shared<Listener>());
  for (const SDL_Event& event : events) passInput(event, windowSize, engine);
  return listener.heard;
}

SDL_Event button(Uint32 type, Uint8 which, Uint32 mouse = 0) {
  // In SDL's event `which` names the mouse, not the button. SDL_TOUCH_MOUSEID there marks a mouse
  // event that SDL made from a touch.
  return {.button = {.type = type, .which = mouse, .button = which, .x = 50, .y = 25}};
}

SDL_Event finger(Uint32 type, SDL_FingerID id, float x, SDL_TouchID screen = 1) {
  return {.tfinger = {.type = type, .touchId = screen, .fingerId = id, .x = x, .y = 0.25F}};
}

TEST(DesktopEvents, EachTouchArrivesOnceWhateverEchoesIt) {
  // The first event only echoes the finger that follows, so it must add nothing. The two fingers
  // overlap and keep their own positions.
  EXPECT_THAT(heardOf({button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
                       finger(SDL_FINGERDOWN, 0, 0.25F), finger(SDL_FINGERDOWN, 1, 0.5F),
                       finger(SDL_FINGERUP, 0, 0.25F), finger(SDL_FINGERMOTION, 1, 0.75F)}),
              ElementsAre("began 50 75", "began 100 75", "ended 50 75", "moved 150 75"));
  // The other way round, the touch is the echo of a mouse. The right button must neither begin a
  // touch nor end the one that the left button holds.
  EXPECT_THAT(heardOf({finger(SDL_FINGERDOWN, 0, 0.25F, SDL_MOUSE_TOUCHID),
                       button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT),
                       button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT),
                       button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT),
                       {.motion = {.type = SDL_MOUSEMOTION, .state = SDL_BUTTON_LMASK, .x = 60, .y = 25}},
                       button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT)}),
              ElementsAre("began 50 75", "moved 60 75", "ended 50 75"));
}

TEST(DesktopEvents, AQuickMoveTouchesThePointsInBetween) {
  SDL_Event swipe = finger(SDL_FINGERMOTION, 0, 0.355F);
  // The finger came 0.105 * 200 = 21 pixels, from 50 to 71. The layer must hear three steps of 7
  // and not one jump.
  swipe.tfinger.dx = 0.105F;
  const auto expected = ElementsAre("began 50 75", "moved 57 75", "moved 64 75", "moved 71 75");
  EXPECT_THAT(heardOf({finger(SDL_FINGERDOWN, 0, 0.25F), swipe}), expected);
  EXPECT_THAT(
      heardOf(
          {button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT),
           {.motion = {.type = SDL_MOUSEMOTION, .state = SDL_BUTTON_LMASK, .x = 71, .y = 25, .xrel = 21}}}),
      expected);
}

TEST(DesktopEvents, HoldingEscapeGoesBackOnce) {
  const auto escape = [](Uint8 repeat) {
    return SDL_Event{.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = SDLK_ESCAPE}}};
  };
  // SDL sets `repeat` on the key events that come from holding the key down, and those must not go
  // back again.
  EXPECT_THAT(heardOf({escape(0), escape(1), escape(1)}), ElementsAre("back"));
}

}  // namespace
}  // namespace desktop
