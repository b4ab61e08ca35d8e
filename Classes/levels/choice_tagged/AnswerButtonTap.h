#pragma once

#include "Classes/levels/choice_tagged/ButtonChoice.h"

namespace quillby {

/// Buttons that are judged the moment a finger lands. Where two overlap, the right one wins.
class AnswerButtonTap : public ButtonChoice {
 private:
  void puzzleTouchBegan(int finger) final;
};

}  // namespace quillby
