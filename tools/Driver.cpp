/*
 * Runs the game's own engine and screens under a clock that moves only when told to. Inputs are
 * turned from the screen's coordinates into pixels, handed to the engine and followed by a frame,
 * so their effects can be read straight after. Events flow the other way, through listeners and
 * the process-wide log and output sinks. State is not stored here but worked out from the running
 * scene on each call.
 */
#include "tools/Driver.h"

#include <filesystem>

#include "Classes/frame/LevelFrame.h"
#include "Classes/shell/CompleteScreen.h"
#include "Classes/shell/GameFailed.h"
#include "Classes/shell/GamePause.h"
#include "Classes/shell/HelpScreen.h"
#include "Classes/shell/Progress.h"
#include "Classes/shell/Quillby.h"
#include "engine/scene/Director.h"

namespace quillby {
namespace {

// Gives an empty listener when nobody listens, which the constructor tests for. The callback is
// copied, so the definition need not outlive the call.
engine::EngineDef::Listener relay(const DriverDef& def, GameEvent::Kind kind) {
  if (!def.onEvent) return {};
  return [onEvent = def.onEvent, kind](const std::string& text) { onEvent({kind, text}); };
}

/// Null for a node that is no overlay.
const char* overlayName(const Node* node) {
  if (dynamic_cast<const GamePause*>(node) != nullptr) return "pause";
  if (dynamic_cast<const HelpScreen*>(node) != nullptr) return "hint";
  if (dynamic_cast<const GameFailed*>(node) != nullptr) return "failed";
  if (dynamic_cast<const CompleteScreen*>(node) != nullptr) return "complete";
  return nullptr;
}

// Gives the upright box around the node in the screen's own coordinates, the ones that touches
// use. The screen must be the node itself or one of its ancestors, as the climb stops only there.
Rect boxOnScreen(const Node& node, const Node& screen) {
  engine::Transform toScreen;
  for (const Node* step = &node; step != &screen; step = step->parent())
    toScreen = step->toParent() * toScreen;
  return toScreen.bounds({0, 0, node.size().width, node.size().height});
}

}  // namespace

std::string builtAssetsFolder() {
  std::error_code error;
  // If the link cannot be read, the path is empty and the result is the relative folder "assets".
  return std::filesystem::read_symlink("/proc/self/exe", error).parent_path() / "assets";
}

Driver::Driver(const DriverDef& def)
    : engine_({.assetsFolder = def.assetsFolder,
               .settingsFile = def.settingsFile,
               .oversampling = 2,
               .sound = false,
               .random = def.random,
               .onEffect = relay(def, GameEvent::Kind::sound),
               .onMissingAsset = relay(def, GameEvent::Kind::missing),
               .onOpenUrl = relay(def, GameEvent::Kind::openUrl),
               .openWindow = def.openWindow}) {
  if (const auto onLog = relay(def, GameEvent::Kind::log)) {
    engine::setLogSink([onLog](std::string_view line) { onLog(std::string(line)); });
  }
  if (const auto onOutput = relay(def, GameEvent::Kind::output)) {
    engine::setOutputSink([onOutput](std::string_view line) { onOutput(std::string(line)); });
  }
  startRenderer(engine_, static_cast<int>(def.frameSize.width), static_cast<int>(def.frameSize.height));
}

Driver::~Driver() {
  // The sinks are shared by the whole process and hold copies of the callback, which may refer to
  // a record that is about to go. Clearing them also silences any other driver, so only one should
  // live at a time.
  engine::setLogSink({});
  engine::setOutputSink({});
}

void Driver::wait(Seconds duration) {
  // Rounds to the nearest frame: 0.6 seconds is 36 frames, and 0.02 is one.
  for (auto frames = std::llround(duration / frameTime); frames > 0; --frames) frame();
}

void Driver::level(int n) {
  ReplaceScene(n);
  frame();
}

void Driver::touch(engine::TouchPhase phase, Point at, int finger) {
  // The screen is looked up afresh for each touch, so after a change of level the point is read in
  // the new screen's coordinates.
  engine_.touch(phase, finger, engine::director().toPixels(screen().toScreen().map({at.x, at.y})));
  frame();
}

void Driver::tap(Point at) {
  down(at);
  up(at);
}

void Driver::slide(Point from, Point to, int finger) {
  // A slide of 25 units takes 3 steps: two moves at a third and two thirds of the way, then the
  // last one below. With no distance there is just that last move.
  const int steps = static_cast<int>(std::ceil(distance(from, to) / 10));
  for (int step = 1; step < steps; ++step) {
    move(from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps)), finger);
  }
  // Kept out of the loop so that the finger ends exactly on the target, free of rounding.
  move(to, finger);
}

void Driver::drag(const std::vector<Point>& path) {
  // The path needs at least one point; with just one, this is a tap.
  down(path.front());
  for (std::size_t leg = 1; leg < path.size(); ++leg) slide(path[leg - 1], path[leg]);
  up(path.back());
}

void Driver::type(const std::string& text) {
  engine_.typeText(text);
  frame();
}

void Driver::back() {
  engine_.pressBackKey();
  frame();
}

void Driver::scale(const std::string& percent) {
  requestScale(percent.c_str());
  frame();
}

void Driver::set(std::string_view key, int value) { store(key, value); }
int Driver::get(std::string_view key) const { return stored(key); }

engine::Layer& Driver::screen() const {
  // Relies on the title's or level's layer being the scene's first child; the cast throws if that
  // child is no Layer.
  return dynamic_cast<engine::Layer&>(*engine::director().runningScene().children().front());
}

int Driver::levelNumber() const {
  const auto* running = dynamic_cast<const LevelFrame*>(&screen());
  return running != nullptr ? running->number() : 0;
}

std::string Driver::overlay() const {
  const char* topmost = "none";
  for (const auto& child : screen().children()) {
    const char* name = overlayName(child.get());
    // An overlay can remain a child while closed, parked at a set position, so being present is
    // not enough. Later children win over earlier ones.
    if (name != nullptr && child->position() != ParkedOverlayPosition) topmost = name;
  }
  return topmost;
}

std::string Driver::state() const {
  return levelNumber() == 0 ? "title" : "level " + std::to_string(levelNumber()) + ' ' + overlay();
}

std::vector<NodeView> Driver::nodes() const {
  std::vector<NodeView> views;
  Node& root = screen();
  // Hidden nodes are listed too, marked as not visible, so callers have to filter them.
  root.forEach([&](const Node& node) {
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
      views.push_back({false, node.isShown(), boxOnScreen(node, root), sprite->picture()});
    } else if (const auto* label = dynamic_cast<const Label*>(&node)) {
      views.push_back({true, node.isShown(), boxOnScreen(node, root), label->text()});
    }
  });
  return views;
}

}  // namespace quillby
