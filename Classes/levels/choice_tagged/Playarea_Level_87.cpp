#include "Classes/levels/choice_tagged/ShuffledAnswerRow.h"

namespace quillby {
namespace {

/// Count the rectangles in a cake, also those made of several layers.
class Playarea_Level_87 final : public ShuffledAnswerRow {
  Puzzle puzzle() const override {
    return {.question = {"Find the number of rectangles.", {536, 690}},
            .pictures = {{"L87_Rectangles.png", {535, 502}}},
            .answers = series("L87_Answer-Button-%d.png", {{175, 200}, {376, 200}, {606, 200}, {806, 200}}),
            .right = 4,
            .failsAtOnce = true};
  }
};

REGISTER_LEVEL(Playarea_Level_87);

}  // namespace
}  // namespace quillby
