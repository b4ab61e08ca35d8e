#pragma once

#include "Classes/shell/Overlay.h"

namespace quillby {

/// Home, the sound switch and Resume, over a paused level.
class GamePause final : public Overlay {
 public:
  GamePause();
};

}  // namespace quillby
