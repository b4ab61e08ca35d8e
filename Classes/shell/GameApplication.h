#pragma once

#include "engine/Engine.h"

namespace quillby {

/// Starts the game, and stops its clock while it is in the background. The music is left alone.
class GameApplication final : public engine::Application {
 public:
  ~GameApplication() override;

  bool launch() override;
  void didEnterBackground() override;
  void willEnterForeground() override;
};

}  // namespace quillby
