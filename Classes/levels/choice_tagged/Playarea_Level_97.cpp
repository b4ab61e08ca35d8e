#include "Classes/levels/choice_tagged/ButtonChoice.h"

namespace quillby {
namespace {

/// A wheel of numbers: each pair across it adds up to the missing hub.
class Playarea_Level_97 final : public AnswerButtonTap {
  Puzzle puzzle() const override {
    return {.question = Caption{"Tap the correct answer."},
            .pictures = {{"level97_Main-puzzle.png", {536, 349}}, {"level97_Question-Mark.png", {533, 350}}},
            .answers = "level97_Answer-Button-%d.png",
            .answerPoints = {{152, 491}, {152, 210}, {888, 491}, {888, 210}},
            .right = 3};
  }
};

REGISTER_LEVEL(Playarea_Level_97);

}  // namespace
}  // namespace quillby
