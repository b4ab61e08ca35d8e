#include "Classes/levels/choice_tagged/ButtonChoice.h"

namespace quillby {
namespace {

/// A word sum: swap the first letter of a ring.
class Playarea_Level_76 final : public AnswerButtonTap {
  Puzzle puzzle() const override {
    return {.question = Caption{"- r + k = ", {536, 489}, 80},
            .pictures = {{"level76_Ring.png", {264, 489}}, {"level73_Question-Mark.png", {764, 498}}},
            .answers = "level76_Answer-Button_main-%d.png",
            .answerPoints = {{139, 255}, {371, 255}, {638, 255}, {872, 255}},
            .right = 3};
  }
};

REGISTER_LEVEL(Playarea_Level_76);

}  // namespace
}  // namespace quillby
