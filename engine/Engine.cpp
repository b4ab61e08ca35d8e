/*
 * Binds the engine's parts together and gives the host one object to drive. An `Engine` owns a
 * `State` with all the parts, and `living` points to that same state, so that free functions such
 * as `assets()` can reach them without an engine at hand. The host calls `run` once to launch the
 * application, then `update`, `draw` and `present` for each frame. Touches, keys and text go
 * through the director's `dispatch` to its input.
 */
#include "engine/Engine.h"

#include <cassert>
#include <cmath>

#include "engine/core/Notifications.h"
#include "engine/data/Assets.h"
#include "engine/data/Settings.h"
#include "engine/device/Audio.h"
#include "engine/device/Fonts.h"
#include "engine/device/Graphics.h"
#include "engine/device/HttpClient.h"
#include "engine/device/TextureCache.h"
#include "engine/scene/Director.h"

namespace engine {

// In the order of need: each member may use those above it.
struct Engine::State {
  // `living` is set only after this has finished, so the parts get what they need as arguments and
  // must not call the free functions while they are built.
  explicit State(const EngineDef& def)
      : assets(def.assetsFolder, def.onMissingAsset),
        settings(def.settingsFile),
        random(def.random),
        audio(assets, {.enabled = def.sound, .onEffect = def.onEffect}),
        fonts(assets),
        graphics(def.openWindow, def.oversampling),
        textures(assets),
        director([this] {
          textures.dropUnused();
          fonts.dropUnused();
        }),
        onOpenUrl(def.onOpenUrl) {}

  Assets assets;
  Settings settings;
  Random random;
  Notifications notifications;
  Audio audio;
  Fonts fonts;
  Graphics graphics;
  TextureCache textures;
  HttpClient http;
  Director director;
  EngineDef::Listener onOpenUrl;
  // Last, so that it is destroyed first, while the parts it may use still stand.
  std::unique_ptr<Application> application;
};

namespace {

// Null while there is no engine. The functions below do not check it, so they may be called only
// while one lives.
Engine::State* living = nullptr;

}  // namespace

const Assets& assets() { return living->assets; }
Audio& audio() { return living->audio; }
Director& director() { return living->director; }
Fonts& fonts() { return living->fonts; }
HttpClient& httpClient() { return living->http; }
Notifications& notifications() { return living->notifications; }
Random& randomSource() { return living->random; }
Settings& settings() { return living->settings; }
TextureCache& textureCache() { return living->textures; }

void openUrl(const std::string& text) {
  if (living->onOpenUrl) living->onOpenUrl(text);
}

Engine::Engine(const EngineDef& def) : state_(std::make_unique<State>(def)) {
  assert(living == nullptr && "one engine at a time");
  living = state_.get();
}

Engine::~Engine() {
  // `living` is cleared only afterwards, so that destructors in the state can still use the free
  // functions.
  state_.reset();
  living = nullptr;
}

bool Engine::run(std::unique_ptr<Application> application, Size frameSize) {
  // The size is set and the application stored before `launch`, so that both are in place while it
  // runs. `hasLaunched` is therefore true from then on, even if `launch` returns false.
  setFrameSize(frameSize);
  state_->application = std::move(application);
  const bool launched = state_->application->launch();
  state_->director.settle();
  return launched;
}

bool Engine::hasLaunched() const { return state_->application != nullptr; }
bool Engine::hasEnded() const { return state_->director.hasEnded(); }
Seconds Engine::frameInterval() const { return state_->director.frameInterval(); }

void Engine::setFrameSize(Size frameSize) {
  state_->director.setFrameSize(frameSize);
  // Takes the size back from the director instead of using the argument, so that both work with
  // the same one.
  state_->graphics.setFrameSize(state_->director.frameSize());
}

void Engine::update(Seconds elapsed) {
  // While the director is not animating, responses wait along with the scenes. Otherwise they are
  // delivered first, so that this update can already take them into account.
  if (!state_->director.isAnimating()) return;
  state_->http.deliverResponses();
  state_->director.update(elapsed);
}

bool Engine::draw() {
  Graphics& graphics = state_->graphics;
  // Pictures are decoded while the frame is being opened, which the first time means opening the window.
  state_->textures.startLoading(graphics, state_->director.windowSize());
  if (!graphics.beginFrame()) return false;
  // Comes before the director draws, so that the pictures begun above can appear in this very
  // frame.
  state_->textures.finishLoading(graphics);
  state_->director.draw(graphics);
  return true;
}

void Engine::present() { state_->graphics.present(); }
bool Engine::readPixels(std::span<std::uint8_t> rgba) { return state_->graphics.readPixels(rgba); }
// Draws a frame of its own without presenting it, and writes no file if drawing fails.
bool Engine::saveScreenshot(const std::string& file) { return draw() && state_->graphics.savePng(file); }

void Engine::reloadGraphics() {
  // The textures are forgotten first, so that `draw` starts afresh, and listeners hear of it only
  // after that. The event is posted even if drawing fails.
  state_->graphics.forgetTextures();
  draw();
  state_->notifications.post(comeToForegroundEvent);
}

void Engine::touch(TouchPhase phase, int finger, ScreenPoint pixel) {
  ScreenPoint point = state_->director.fromPixels(pixel);
  if (!std::isfinite(point.x) || !std::isfinite(point.y)) {
    // A point that is no number is no place. A finger that lands there is not down, and one that lifts there
    // is lost.
    if (phase == TouchPhase::began || phase == TouchPhase::moved) return;
    // The input must still hear that the finger has gone, or it would count as held down. An end
    // at such a point thus arrives as a cancelled touch at the default point.
    phase = TouchPhase::cancelled;
    point = {};
  }
  // The function refers to local variables, so `dispatch` has to call it before returning.
  state_->director.dispatch([&](Input& input) { input.touch(phase, finger, point); });
}

void Engine::pressBackKey() { state_->director.dispatch(&Input::pressBackKey); }
bool Engine::wantsText() const { return state_->director.input().wantsText(); }
void Engine::pressBackspace() { state_->director.dispatch(&Input::pressBackspace); }
void Engine::pressReturn() { state_->director.dispatch(&Input::pressReturn); }

void Engine::typeText(const std::string& utf8) {
  state_->director.dispatch([&](Input& input) { input.typeText(utf8); });
}

void Engine::enterBackground() {
  // No host reports the lifting of fingers that were down when it lost the screen.
  state_->director.dispatch(&Input::cancelTouches);
  // A host may report this before `run`, when there is no application to tell.
  if (hasLaunched()) state_->application->didEnterBackground();
}

void Engine::enterForeground() {
  if (hasLaunched()) state_->application->willEnterForeground();
}

}  // namespace engine
