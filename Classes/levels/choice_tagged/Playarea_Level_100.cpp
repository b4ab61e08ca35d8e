#include "Classes/levels/choice_tagged/ButtonChoice.h"

namespace quillby {
namespace {

/// Two rows of playing cards count in twos through the suits, and the last card lies face down.
class Playarea_Level_100 final : public AnswerButtonTap {
  Puzzle puzzle() const override {
    return {.question = Caption{"Tap the correct answer.", {556, 700}},
            .answers = "level100_Answer-Button-%d.png",
            .answerPoints = {{101, 533}, {101, 250}, {930, 533}, {930, 250}},
            .right = 1,
            .touchReturnsOnFailure = true,
            .startLog = "%d"};
  }

  void Create_PlayArea() override {
    AnswerButtonTap::Create_PlayArea();
    addNumbered(
        "level100_Card-%d_Use.png",
        {{302, 497}, {468, 497}, {627, 497}, {773, 497}, {302, 250}, {468, 250}, {627, 250}, {773, 250}}, 1);
  }
};

REGISTER_LEVEL(Playarea_Level_100);

}  // namespace
}  // namespace quillby
