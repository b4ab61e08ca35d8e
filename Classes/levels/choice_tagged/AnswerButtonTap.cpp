/*
 * Judges on touch down; the loop over the wrong buttons is reached only when the right one was
 * missed.
 */
#include "Classes/levels/choice_tagged/AnswerButtonTap.h"

namespace quillby {

void AnswerButtonTap::puzzleTouchBegan(int /*finger*/) {
  tapSoundIf(TapSounds::onEveryTouch);
  if (isTouched(rightAnswer())) {
    judge(rightAnswer());
    return;
  }
  for (Sprite* wrong : answerButtons) {
    if (isTouched(*wrong)) judge(*wrong);
  }
}

}  // namespace quillby
