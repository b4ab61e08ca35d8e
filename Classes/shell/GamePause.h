#pragma once

#include "Classes/shell/Overlay.h"

namespace quillby {

/// Home, the sound switch and Resume, over a paused level.
class GamePause final : public Overlay {
 public:
  GamePause() { createActor(); }

 private:
  void createActor();
  void onResume(MenuItem& item);
  static void onSound(MenuItem& item);
  static void onShare(MenuItem& item);
};

}  // namespace quillby
