#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Touch.h"

namespace engine {

/// A node the size of the screen that can hear touches and the back key. At (0, 0) it covers the screen
/// whatever its anchor, and it scales about the anchor. It hears input also while it is paused.
class Layer : public Node {
 public:
  Layer();

  /// With touch on, the layer hears every touch that no control took. With touch off it hears nothing more,
  /// not even from a finger that is already down.
  bool isTouchEnabled() const { return touchEnabled_; }
  void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }

  void setBackKeyEnabled(bool enabled) { backKeyEnabled_ = enabled; }

 protected:
  virtual void onTouchBegan(const Touch& /*touch*/) {}
  virtual void onTouchMoved(const Touch& /*touch*/) {}
  virtual void onTouchEnded(const Touch& /*touch*/) {}

  /// The finger is gone without having been lifted anywhere.
  virtual void onTouchCancelled(int /*finger*/) {}

  virtual void onBackKey() {}

  Point origin() const override { return {}; }

 private:
  friend class Input;

  void hear(TouchPhase phase, int finger, ScreenPoint point);

  bool touchEnabled_ = false;
  bool backKeyEnabled_ = false;
};

}  // namespace engine
