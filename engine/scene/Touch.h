#pragma once

#include "engine/core/Transform.h"

namespace engine {

enum class TouchPhase { began, moved, ended, cancelled };

/// One finger's event, as a layer hears it.
struct Touch {
  int finger = 0;  ///< The same from the finger's landing to its lifting.
  Point location;  ///< In the layer's own space.
};

}  // namespace engine
