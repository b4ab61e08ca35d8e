#pragma once

#include "Classes/levels/choice_tagged/ButtonChoice.h"

namespace quillby {

/// A finger selects the button that it lands on, and the verdict comes when it lifts, wherever it is by then.
class SelectThenJudge : public ButtonChoice {
 private:
  FrameDef frame() const final;
  void puzzleTouchBegan(int finger) final;
  void puzzleTouchEnded(int finger) final;

  Sprite* selectedAnswer = nullptr;
};

}  // namespace quillby
