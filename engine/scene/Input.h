#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/scene/Touch.h"

namespace engine {

class Control;
class Node;
class TextBox;

/// Carries touches and keys to the nodes of one scene.
class Input {
 public:
  explicit Input(Node& scene) : scene_(scene) {}

  /// The topmost control under a new finger gets all of its events; failing that, every layer does.
  /// Events of a finger that did not land on this scene are dropped.
  void touch(TouchPhase phase, int finger, ScreenPoint point);
  void cancelTouches();

  /// Reaches every layer that asked for it, also under an overlay.
  void pressBackKey();

  bool wantsText() const { return boxTakingKeys() != nullptr; }
  void typeText(const std::string& utf8);
  void pressBackspace();
  void pressReturn();

 private:
  void deliver(const std::shared_ptr<Control>& control, TouchPhase phase, int finger, ScreenPoint point);

  /// The box that is being edited, unless a layer covers it.
  TextBox* boxTakingKeys() const;

  Node& scene_;
  std::map<int, std::shared_ptr<Control>> fingers_;  ///< Those that are down, each with its control if any.
};

}  // namespace engine
