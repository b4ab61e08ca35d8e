#include "Classes/levels/choice_tagged/ButtonChoice.h"

namespace quillby {
namespace {

/// Count the triangles in a kite, also those made of two panels.
class Playarea_Level_20 final : public SelectThenJudge {
  Puzzle puzzle() const override {
    return {.question = Caption{"Find the number of \n triangles.", {536, 665}, 45},
            .pictures = {{"Level20_Triangle.png", {503, 450}}},
            .answers = "Level20_main_answer_%d.png",
            .answerPoints = {{150, 190}, {400, 190}, {650, 190}, {900, 190}},
            .right = 4,
            .tapSounds = TapSounds::onSelection};
  }
};

REGISTER_LEVEL(Playarea_Level_20);

}  // namespace
}  // namespace quillby
