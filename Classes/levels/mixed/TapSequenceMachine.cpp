/*
 * Checks each tap against a fixed sequence, using sequenceState as the index of the button wanted
 * next. A right tap moves the index on, while any other goes to the subclass's judgeWrongTap,
 * which sets the new state and decides whether the level is lost.
 */
#include "Classes/levels/mixed/TapSequenceMachine.h"

#include <array>

namespace quillby {
namespace {

void buttonBounce(Sprite& button) { answerPulse(button, 0.2, 1.1F * meanScale, meanScale); }

}  // namespace

void TapSequenceMachine::Create_PlayArea() {
  const Buttons pictures = buttons();
  leftButton = &addPicture(pictures.left);
  middleButton = &addPicture(pictures.middle);
  rightButton = &addPicture(pictures.right);
}

void TapSequenceMachine::puzzleTouchBegan(int /*finger*/) {
  if (isTouched(*rightButton)) {
    press(Button::right, *rightButton);
  } else if (isTouched(*leftButton)) {
    press(Button::left, *leftButton);
  } else if (isTouched(*middleButton)) {
    press(Button::middle, *middleButton);
  }
}

void TapSequenceMachine::press(Button button, Sprite& sprite) {
  using enum Button;
  constexpr std::array sequence{middle, middle, middle, left, right};

  TapSound();
  buttonBounce(sprite);
  ++tapCount;
  // The test for broken comes first, because at(-1) would throw. In state 3, after three middle
  // taps, only left is right.
  if (sequenceState == broken || button != sequence.at(sequenceState)) {
    ++wrongTapCount;
    if (judgeWrongTap(button)) {
      log("Level Failed");
      delayedFailure();
    }
  } else if (++sequenceState == std::ssize(sequence)) {
    log("Level completed");
    succeed();
  }
}

}  // namespace quillby
