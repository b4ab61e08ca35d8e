/*
 * Routes each finger to the control it landed on, or to the layers if there was none, and sends
 * keys to the text box being edited. The choice made when a finger lands holds until it ends or is
 * cancelled, even if it slides elsewhere. Receivers are gathered afresh from the scene for each
 * delivery to layers and each new finger.
 */
#include "engine/scene/Input.h"

#include <algorithm>

#include "engine/scene/Control.h"
#include "engine/scene/Layer.h"
#include "engine/scene/TextBox.h"

namespace engine {
namespace {

/// The nodes of one kind, topmost first. The list keeps them alive whatever their handlers do to the tree.
template <class Kind>
std::vector<std::shared_ptr<Kind>> topmostFirst(Node& scene) {
  std::vector<std::shared_ptr<Kind>> found;
  scene.forEach([&](Node& node) {
    // Shares ownership of the node while pointing at its `Kind` part.
    if (auto* match = dynamic_cast<Kind*>(&node)) found.emplace_back(node.shared_from_this(), match);
  });
  std::ranges::reverse(found);
  return found;
}

}  // namespace

void Input::touch(TouchPhase phase, int finger, ScreenPoint point) {
  if (phase == TouchPhase::began) {
    // A finger cannot land twice, so its lifting was lost.
    touch(TouchPhase::cancelled, finger, point);
    const auto controls = topmostFirst<Control>(scene_);
    const auto taker =
        std::ranges::find_if(controls, [&](const auto& control) { return control->takes(point); });
    // A null entry means that the finger is down but belongs to the layers; a finger without an
    // entry is ignored.
    fingers_[finger] = taker != controls.end() ? *taker : nullptr;
  }

  const auto down = fingers_.find(finger);
  if (down == fingers_.end()) return;
  // A copy, because erasing the entry may release the last other hold on the control before it
  // hears the event.
  const std::shared_ptr<Control> control = down->second;
  if (phase == TouchPhase::ended || phase == TouchPhase::cancelled) fingers_.erase(down);
  deliver(control, phase, finger, point);
}

void Input::deliver(const std::shared_ptr<Control>& control, TouchPhase phase, int finger,
                    ScreenPoint point) {
  if (control) {
    control->hear(phase, point);
    return;
  }
  for (const auto& layer : topmostFirst<Layer>(scene_)) layer->hear(phase, finger, point);
}

void Input::cancelTouches() {
  while (!fingers_.empty()) touch(TouchPhase::cancelled, fingers_.begin()->first, {});
}

void Input::pressBackKey() {
  for (const auto& layer : topmostFirst<Layer>(scene_)) {
    if (layer->backKeyEnabled_) layer->onBackKey();
  }
}

// Relies on the scene being walked in drawing order, so layers met after the box lie above it. The
// box's middle stands for the whole: a shown layer over that point blocks the keys, while one over
// a corner does not. A box in editing that comes later takes over.
TextBox* Input::boxTakingKeys() const {
  TextBox* box = nullptr;
  scene_.forEach([&](Node& node) {
    if (auto* candidate = dynamic_cast<TextBox*>(&node); candidate != nullptr && candidate->isEditing()) {
      box = candidate;
    } else if (box != nullptr && dynamic_cast<Layer*>(&node) != nullptr && node.isShown()) {
      const Point middle = box->size().centre();
      if (node.covers(box->toScreen().map({middle.x, middle.y}))) box = nullptr;
    }
  });
  return box;
}

void Input::typeText(const std::string& utf8) {
  if (TextBox* box = boxTakingKeys()) box->insert(utf8);
}

void Input::pressBackspace() {
  if (TextBox* box = boxTakingKeys()) box->deleteBackward();
}

void Input::pressReturn() {
  if (TextBox* box = boxTakingKeys()) box->endEditing();
}

}  // namespace engine
