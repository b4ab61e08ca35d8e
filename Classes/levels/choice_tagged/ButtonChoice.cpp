#include "Classes/levels/choice_tagged/ButtonChoice.h"

namespace quillby {

FrameDef ButtonChoice::frame() const {
  Puzzle own = puzzle();
  return {.question = std::move(own.question), .captions = std::move(own.captions)};
}

void ButtonChoice::Create_PlayArea() {
  rules = puzzle();
  addPictures(rules.pictures);
  answerButtons = addNumbered(rules.answers, rules.answerPoints, 1);
}

void ButtonChoice::tapSoundIf(TapSounds moment) const {
  if (rules.tapSounds == moment) TapSound();
}

void ButtonChoice::judge(Sprite& answer) {
  tapSoundIf(TapSounds::onVerdict);
  if (&answer == &rightAnswer()) {
    answerSpin(answer, 0.5);
    succeed();
  } else {
    answerPulse(answer, 0.25);
    delayedFailure(Failure::bySettouch);
  }
}

void ButtonChoice::settouch() {
  if (rules.touchReturnsOnFailure) setTouchEnabled(true);
  showFailure();
}

}  // namespace quillby
