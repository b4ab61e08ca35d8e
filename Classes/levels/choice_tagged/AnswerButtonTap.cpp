#include "Classes/levels/choice_tagged/AnswerButtonTap.h"

namespace quillby {

FrameDef AnswerButtonTap::frame() const {
  Puzzle own = puzzle();
  return {.question = std::move(own.question), .captions = std::move(own.captions)};
}

void AnswerButtonTap::Create_PlayArea() {
  rules = puzzle();
  addPictures(rules.pictures);
  answerButtons = addNumbered(rules.answers, rules.answerPoints, 1);
}

void AnswerButtonTap::puzzleTouchBegan(int /*finger*/) {
  const bool answersSound = rules.tapSounds == TapSounds::onAnswers;
  if (!answersSound) TapSound();

  if (Sprite& right = answerButtons[rules.right]; isTouched(right)) {
    if (answersSound) TapSound();
    answerSpin(right, 0.5);
    succeed();
    return;
  }
  for (Sprite* wrong : answerButtons) {
    if (!isTouched(*wrong)) continue;
    if (answersSound) TapSound();
    answerPulse(*wrong, 0.25);
    delayedFailure(Failure::bySettouch);
  }
}

void AnswerButtonTap::settouch() {
  if (rules.touchReturnsOnFailure) setTouchEnabled(true);
  showFailure();
}

}  // namespace quillby
