#include "engine/scene/Layer.h"

#include "engine/Services.h"
#include "engine/scene/Director.h"

namespace engine {

Layer::Layer() { setSize(director().windowSize()); }

void Layer::hear(TouchPhase phase, int finger, ScreenPoint point) {
  if (!touchEnabled_) return;
  const std::optional<Point> location = fromScreen(point);
  if (!location) {
    // A layer scaled to nothing has no places to touch, but must still learn that a finger has left.
    if (phase == TouchPhase::ended || phase == TouchPhase::cancelled) onTouchCancelled(finger);
    return;
  }
  switch (phase) {
    case TouchPhase::began:
      return onTouchBegan({finger, *location});
    case TouchPhase::moved:
      return onTouchMoved({finger, *location});
    case TouchPhase::ended:
      return onTouchEnded({finger, *location});
    case TouchPhase::cancelled:
      return onTouchCancelled(finger);
  }
}

}  // namespace engine
