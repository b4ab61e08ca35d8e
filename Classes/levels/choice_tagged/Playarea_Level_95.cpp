#include "Classes/levels/choice_tagged/ButtonChoice.h"

namespace quillby {
namespace {

/// Children stand in three hoops that overlap: count those in red or green but not in blue.
class Playarea_Level_95 final : public AnswerButtonTap {
  Puzzle puzzle() const override {
    return {
        .question = Caption{"How many children have a red marble \n or a green marble but not a blue marble?",
                            {536, 600}},
        .pictures = {{"level95_Diagram.png", {489, 392}}},
        .answers = "level95_Answer-Button-%d.png",
        .answerPoints = {{139, 160}, {371, 160}, {638, 160}, {872, 160}},
        .right = 1};
  }
};

REGISTER_LEVEL(Playarea_Level_95);

}  // namespace
}  // namespace quillby
