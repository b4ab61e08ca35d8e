#include "Classes/levels/choice_tagged/ButtonChoice.h"

namespace quillby {
namespace {

/// Three layers make a picture: find the layer that is missing.
class Playarea_Level_99 final : public AnswerButtonTap {
  Puzzle puzzle() const override {
    return {.question = Caption{"Tap the correct answer.", {556, 700}},
            .pictures = {{"level99_Puzzle-Frame.png", {530, 486}}, {"level99_Question-Mark.png", {597, 415}}},
            .answers = "level99_Answer-Button-%d.png",
            .answerPoints = {{100, 200}, {260, 200}, {420, 200}, {580, 200}, {740, 200}, {900, 200}},
            .right = 5};
  }
};

REGISTER_LEVEL(Playarea_Level_99);

}  // namespace
}  // namespace quillby
