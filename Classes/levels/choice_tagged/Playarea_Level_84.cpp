#include "Classes/levels/choice_tagged/AnswerRow.h"

namespace quillby {
namespace {

/// Two balanced scales tell how many chicks weigh as much as a dog.
class Playarea_Level_84 final : public AnswerRow {
  Puzzle puzzle() const override {
    return {.question = {"Tap the Correct answer.", {536, 705}},
            .pictures = {{"L84_copy.png", {512, 384}}},
            .answers = series("L84_Answer-Button-%d.png",
                              {{253, 306}, {517, 312}, {765, 318}, {262, 157}, {518, 158}, {775, 170}}),
            .right = 3,
            .spin = 0.3,
            .failsAtOnce = true,
            .logs = {.right = "", .wrong = ""}};
  }
};

REGISTER_LEVEL(Playarea_Level_84);

}  // namespace
}  // namespace quillby
