#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Touch.h"

namespace engine {

/// A node that takes a touch that begins on it, keeps it from everything else, and fires when that touch
/// ends on it. Of controls that overlap, the one drawn last gets the touch.
class Control : public Node {
 public:
  /// A disabled control lets touches through.
  bool isEnabled() const { return enabled_; }
  void setEnabled(bool enabled) { enabled_ = enabled; }

 protected:
  /// A finger has come onto the control or has left it.
  virtual void setPressed(bool /*pressed*/) {}
  virtual void activate() = 0;

 private:
  friend class Input;

  bool takes(ScreenPoint point) const { return enabled_ && isShown() && covers(point); }

  void hear(TouchPhase phase, ScreenPoint point) {
    const bool inside = takes(point);
    setPressed(inside && (phase == TouchPhase::began || phase == TouchPhase::moved));
    if (inside && phase == TouchPhase::ended) activate();
  }

  bool enabled_ = true;
};

}  // namespace engine
