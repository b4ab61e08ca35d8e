#include "Classes/levels/choice_tagged/SelectThenJudge.h"

#include <utility>

namespace quillby {

FrameDef SelectThenJudge::frame() const {
  Puzzle own = puzzle();
  return {
      .question = std::move(own.question), .captions = std::move(own.captions), .logsTouchEndFirst = true};
}

void SelectThenJudge::Create_PlayArea() {
  rules = puzzle();
  addPictures(rules.pictures);
  answerButtons = addNumbered(rules.answers, rules.answerPoints, 1);
}

void SelectThenJudge::puzzleTouchBegan(int /*finger*/) {
  for (Sprite* answer : answerButtons) {
    if (!isTouched(*answer)) continue;
    if (rules.tapSounds == TapSounds::onLanding) TapSound();
    selectedAnswer = answer;
  }
}

void SelectThenJudge::puzzleTouchEnded(int /*finger*/) {
  Sprite* answer = std::exchange(selectedAnswer, nullptr);
  if (answer == nullptr) return;

  if (rules.tapSounds == TapSounds::onLifting) TapSound();
  if (answer == &answerButtons[rules.right]) {
    answerSpin(*answer, 0.5);
    succeed();
  } else {
    answerPulse(*answer, 0.25);
    delayedFailure(Failure::bySettouch);
  }
}

}  // namespace quillby
