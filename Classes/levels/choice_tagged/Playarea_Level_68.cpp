#include "Classes/levels/choice_tagged/ButtonChoice.h"

namespace quillby {
namespace {

/// Count the squares of every size in a figure.
class Playarea_Level_68 final : public AnswerButtonTap {
  Puzzle puzzle() const override {
    return {.question = Caption{"Find the number of squares.", {536, 625}},
            .pictures = {{"level68_Squares-Box.png", {533, 334}}},
            .answers = "level68_Answer-Button-%d.png",
            .answerPoints = {{130, 500}, {130, 253}, {890, 500}, {890, 253}},
            .right = 2,
            .tapSounds = TapSounds::onEveryTouch};
  }
};

REGISTER_LEVEL(Playarea_Level_68);

}  // namespace
}  // namespace quillby
