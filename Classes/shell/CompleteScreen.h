#pragma once

#include <memory>

#include "Classes/shell/Screen.h"

namespace quillby {

/// The congratulations after every fifth level. Making one awards a hint and moves the stored level on, so
/// both are kept whatever the player does next.
class CompleteScreen final : public Screen {
 public:
  static std::shared_ptr<CompleteScreen> create() { return std::make_shared<CompleteScreen>(); }

  CompleteScreen();

 private:
  void onTouchBegan(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

  Sprite* homeButton = nullptr;
  Sprite* nextButton = nullptr;
};

}  // namespace quillby
