#include "Classes/levels/choice_tagged/AnswerRow.h"

namespace quillby {
namespace {

/// A picture sum, panda plus guitar. The chosen answer jumps behind the equals sign, right or wrong.
class Playarea_Level_29 final : public AnswerRow {
  Puzzle puzzle() const override {
    return {.question = {"", {536, 625}},
            .pictures = {{"L29_1_Character.png", {268, 497}},
                         {"L29_2-Plus-SIgn.png", {417, 495}},
                         {"L29_3_Guitar.png", {538, 516}},
                         {"L29_4_Equal-Sign.png", {651, 500}}},
            .answers = series("L29_%d.png", {{190, 211}, {427, 211}, {655, 211}, {881, 211}}),
            .right = 2,
            .spin = 0,
            .logs = {.right = "Right Answer", .wrong = "Wrong Answer", .rightAfterWin = true}};
  }

  void willGiveVerdict(Sprite& answer, bool right) override {
    answer.setPosition(resultPoint);
    AnswerRow::willGiveVerdict(answer, right);
  }

  static constexpr Point resultPoint{781, 500};
};

REGISTER_LEVEL(Playarea_Level_29);

}  // namespace
}  // namespace quillby
