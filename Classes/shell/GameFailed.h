#pragma once

#include "Classes/shell/Overlay.h"

namespace quillby {

/// Ends a failed level, and the run of successes with it. It offers Home and Restart, and never closes.
class GameFailed final : public Overlay {
 public:
  GameFailed() { createActor(); }

 private:
  void createActor();
  static void onRestart(MenuItem& item);
};

}  // namespace quillby
