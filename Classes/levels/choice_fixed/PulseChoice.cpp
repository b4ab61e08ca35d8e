#include "Classes/levels/choice_fixed/PulseChoice.h"

namespace quillby {

FrameDef PulseChoice::frame() const {
  Puzzle own = puzzle();
  FrameDef ownFrame = fixedChoiceFrame(std::move(own.question), own.puzzleAfterTimer);
  ownFrame.startLog = std::move(own.startLog);
  return ownFrame;
}

void PulseChoice::Create_PlayArea() {
  rules = puzzle();
  for (const Picture& picture : rules.pictures) {
    Sprite& sprite = mainPictures.add(addPicture(picture));
    if (rules.popsIn) popIn(sprite);
  }
  for (const Answer& answer : rules.answers) {
    Sprite& sprite = answerSprites.add(addPicture({answer.name, answer.at}));
    if (rules.popsIn) popIn(sprite, answer.pulse.start);
  }
}

void PulseChoice::puzzleTouchBegan(int /*finger*/) {
  for (int number = 1; number <= answerSprites.size(); ++number) {
    if (isTouched(answerSprites[number])) judge(number);
  }
}

void PulseChoice::judge(int number) {
  TapSound();
  restartPulse(answerSprites[number], rules.answers[number - 1].pulse);
  if (number != rules.right) {
    delayedFailure();
    return;
  }
  answerSpin(answerSprites[number], spinTime);
  if (!rules.completionLog.empty()) log("%s", rules.completionLog.c_str());
  succeed();
}

}  // namespace quillby
