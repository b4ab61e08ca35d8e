/*
 * Turns a level's Puzzle into its frame, pictures and answers; both methods read rules, so
 * willDescribeFrame must have filled it before either runs.
 */
#include "Classes/levels/choice_fixed/PulseChoice.h"

namespace quillby {

FrameDef PulseChoice::frame() const {
  FrameDef own = fixedChoiceFrame(rules.question, rules.puzzleAfterTimer);
  own.startLog = rules.startLog;
  return own;
}

void PulseChoice::Create_PlayArea() {
  for (const Picture& picture : rules.pictures) {
    Sprite& sprite = mainPictures.add(addPicture(picture));
    if (rules.popsIn) popIn(sprite);
  }
  for (const Answer& answer : rules.answers) {
    Sprite& sprite = addAnswer(addPicture({answer.name, answer.at}), answer.pulse);
    // Popping in to the pulse's own start keeps the answer from jumping in size when a tap
    // restarts the pulse.
    if (rules.popsIn) popIn(sprite, answer.pulse.start);
  }
  rightAnswer = rules.right;
  answerRule = {.pulses = Rule::Pulses::all, .rightLog = rules.completionLog};
}

}  // namespace quillby
