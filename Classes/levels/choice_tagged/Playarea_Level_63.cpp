#include "Classes/levels/choice_tagged/ButtonChoice.h"

namespace quillby {
namespace {

/// Count the animals in a meadow, the shy ones too.
class Playarea_Level_63 final : public AnswerButtonTap {
  Puzzle puzzle() const override {
    return {.question = Caption{"How many animals do you see?", {536, 625}},
            .pictures = {{"level63_animal_main.png", {494, 334}}},
            .answers = "level63_main_answer_%d.png",
            .answerPoints = {{128, 485}, {128, 207}, {888, 485}, {888, 207}},
            .right = 3};
  }
};

REGISTER_LEVEL(Playarea_Level_63);

}  // namespace
}  // namespace quillby
