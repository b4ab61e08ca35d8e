#include "Classes/levels/choice_tagged/ButtonChoice.h"

namespace quillby {
namespace {

/// Fold a net into a cube: four of the five show faces that would lie opposite each other.
class Playarea_Level_72 final : public AnswerButtonTap {
  Puzzle puzzle() const override {
    return {.question = Caption{"What is the resulting cube \n look like if you fold this \n cube together?"},
            .pictures = {{"level72_Open-Cube.png", {507, 430}}},
            .answers = "level72_Answer-Button_main-%d.png",
            .answerPoints = {{107, 178}, {300, 178}, {500, 178}, {700, 178}, {900, 178}},
            .right = 2};
  }
};

REGISTER_LEVEL(Playarea_Level_72);

}  // namespace
}  // namespace quillby
