/*
 * Builds the frame and the buttons from rules, which willDescribeFrame must have filled from
 * puzzle() beforehand.
 */
#include "Classes/levels/choice_tagged/ButtonChoice.h"

namespace quillby {

FrameDef ButtonChoice::frame() const {
  return {.question = rules.question,
          .captions = rules.captions,
          .startLog = rules.startLog,
          .logsTouchEndFirst = familyRule.judgedOnLift};
}

void ButtonChoice::Create_PlayArea() {
  addPictures(rules.pictures);
  for (Sprite* button : addNumbered(rules.answers, rules.answerPoints, 1)) addAnswer(*button, {.half = 0.25});
  rightAnswer = rules.right;
  // Copied first, because the lines below overwrite single fields; the family's choice of moment,
  // such as judgedOnLift, stays as it was.
  answerRule = familyRule;
  answerRule.click = rules.tapSounds;
  answerRule.pulses = Rule::Pulses::wrongOnes;
  answerRule.spin = 0.5;
  answerRule.failure = Failure::bySettouch;
  answerRule.touchReturnsOnFailure = rules.touchReturnsOnFailure;
}

}  // namespace quillby
