#include "Classes/levels/choice_tagged/ButtonChoice.h"

namespace quillby {
namespace {

/// Four flip-flops, and only one of them is for a right foot.
class Playarea_Level_62 final : public AnswerButtonTap {
  Puzzle puzzle() const override {
    return {.question = Caption{"Touch the right flip flop.", {536, 625}, 50},
            .answers = "level62_main_answer_%d.png",
            .answerPoints = {{165, 345}, {425, 345}, {693, 345}, {931, 345}},
            .right = 2};
  }
};

REGISTER_LEVEL(Playarea_Level_62);

}  // namespace
}  // namespace quillby
