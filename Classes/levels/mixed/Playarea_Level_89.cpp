#include "Classes/levels/mixed/TapSequenceMachine.h"

namespace quillby {
namespace {

/// A sentence to untangle: the bicycle three times, the bike, the car. There is no way back from a slip.
class Playarea_Level_89 final : public TapSequenceMachine {
  FrameDef frame() const override {
    return {.question =
                Caption{"Tap the car after bike but after \n tapping on bicycle thrice.", {536, 625}}};
  }

  Buttons buttons() const override {
    return {.left = {"L89_1-Bike_Button.png", {180, 292}},
            .middle = {"L89_2-Cycle_Button-.png", {509, 300}},
            .right = {"L89_3-Car_Button.png", {824, 303}}};
  }

  bool judgeWrongTap(Button /*button*/) override {
    sequenceState = broken;
    return wrongTapCount == tapLimit;
  }
};

REGISTER_LEVEL(Playarea_Level_89);

}  // namespace
}  // namespace quillby
