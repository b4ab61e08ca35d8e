/*
 * Splits a tap in two: landing stores a button in selectedAnswer, and lifting judges it.
 */
#include "Classes/levels/choice_tagged/SelectThenJudge.h"

#include <utility>

namespace quillby {

FrameDef SelectThenJudge::frame() const {
  FrameDef own = ButtonChoice::frame();
  own.logsTouchEndFirst = true;
  return own;
}

void SelectThenJudge::puzzleTouchBegan(int /*finger*/) {
  // Where buttons overlap, the loop runs on and the last one touched wins.
  for (Sprite* answer : answerButtons) {
    if (!isTouched(*answer)) continue;
    tapSoundIf(TapSounds::onSelection);
    selectedAnswer = answer;
  }
}

void SelectThenJudge::puzzleTouchEnded(int /*finger*/) {
  // Cleared before judging, so a second finger's lift judges nothing.
  if (Sprite* answer = std::exchange(selectedAnswer, nullptr)) judge(*answer);
}

}  // namespace quillby
