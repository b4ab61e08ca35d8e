#include "Classes/levels/choice_tagged/ButtonChoice.h"

namespace quillby {
namespace {

/// A train of dominoes with one missing: ends that touch must match.
class Playarea_Level_73 final : public AnswerButtonTap {
  Puzzle puzzle() const override {
    return {
        .question = Caption{"Tap the correct answer.", {536, 680}},
        .pictures = {{"level73_Puzzle-Object.png", {507, 430}}, {"level73_Question-Mark.png", {559, 345}}},
        .answers = "level73_Answer-Button_main-%d.png",
        .answerPoints = {{139, 510}, {139, 255}, {857, 510}, {857, 255}},
        .right = 1,
        .touchReturnsOnFailure = true};
  }
};

REGISTER_LEVEL(Playarea_Level_73);

}  // namespace
}  // namespace quillby
