#include "Classes/levels/choice_tagged/ButtonChoice.h"

namespace quillby {
namespace {

/// A big wheel whose numbers climb by a step that grows.
class Playarea_Level_79 final : public AnswerButtonTap {
  Puzzle puzzle() const override {
    return {.question = Caption{"Tap the right answer."},
            .pictures = {{"level79_Main-Puzzle.png", {501, 349}}, {"level79_Question-mark.png", {424, 191}}},
            .answers = "level79_Answer-Button-%d.png",
            .answerPoints = {{119, 510}, {119, 255}, {897, 510}, {897, 255}},
            .right = 3};
  }
};

REGISTER_LEVEL(Playarea_Level_79);

}  // namespace
}  // namespace quillby
