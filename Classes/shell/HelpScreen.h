#pragma once

#include <optional>

#include "Classes/shell/Overlay.h"

namespace quillby {

/// The running level's hint picture, over the paused level.
class HelpScreen final : public Overlay {
 public:
  /// A level of several stages has a picture for each.
  explicit HelpScreen(std::optional<int> stage) { createActor(stage); }

 private:
  void createActor(std::optional<int> stage);
  void onClose(MenuItem& item);
};

}  // namespace quillby
