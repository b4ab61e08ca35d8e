#include <utility>

#include "Classes/levels/mixed/TapSequenceMachine.h"

namespace quillby {
namespace {

/// A sentence to untangle: ketchup three times, the burger, the hot dog. A slip can be made good.
class Playarea_Level_31 final : public TapSequenceMachine {
  static constexpr Button burger = Button::left;
  static constexpr Button hotDog = Button::right;
  static constexpr int afterBurger = 4;

  FrameDef frame() const override {
    return {
        .question = Caption{"Tap the hotdog after burger but after \n tapping ketchup thrice.", {536, 600}},
        .logsTouchMoves = true};
  }

  Buttons buttons() const override {
    return {.left = {"L31_1-Burger_Button.png", {220, 292}},
            .middle = {"L31_2-Catch-up-_Button.png", {509, 300}},
            .right = {"L31_3-Hot-Dog_Button.png", {804, 303}}};
  }

  bool judgeWrongTap(Button button) override {
    const int before = std::exchange(sequenceState, broken);
    if (button == hotDog) return tapCount == tapLimit;
    if (button == burger) return tapCount == tapLimit || wrongTapCount == tapLimit;

    // Ketchup starts a broken sequence afresh, without being the first of the three.
    if (before == broken) sequenceState = 0;
    return before == afterBurger || wrongTapCount == tapLimit;
  }
};

REGISTER_LEVEL(Playarea_Level_31);

}  // namespace
}  // namespace quillby
