#include "Classes/levels/choice_tagged/ButtonChoice.h"

namespace quillby {
namespace {

/// A machine does the same to every number that goes through it.
class Playarea_Level_67 final : public AnswerButtonTap {
  Puzzle puzzle() const override {
    return {.question = Caption{"Tap the right answer.", {536, 625}},
            .pictures = {{"level67_Puzzle-Frame.png", {533, 334}}, {"level67_Question-Mark.png", {703, 173}}},
            .answers = "level67_Number-Button-%d.png",
            .answerPoints = {{130, 526}, {130, 253}, {890, 526}, {890, 253}},
            .right = 2,
            .tapSounds = TapSounds::onEveryTouch};
  }
};

REGISTER_LEVEL(Playarea_Level_67);

}  // namespace
}  // namespace quillby
