/*
 * Describes a clock question as data for AnswerButtonTap and adds a hook that logs two counters.
 */
#include "Classes/levels/choice_tagged/ButtonChoice.h"
#include "Classes/shell/Progress.h"

namespace quillby {
namespace {

/// What the clock shows when a game of a given length is over.
class Playarea_Level_96 final : public AnswerButtonTap {
  Puzzle puzzle() const override {
    // Five to three is 2:55, and 2 hours 10 minutes later it is 5:05; answer 4 stands for that.
    return {
        .question = Caption{"A boy went to baseball game. The game \n started at five to three and lasted "
                            "for \n two hours and ten minutes.\n What time was it when the game ended?",
                            {536, 550}},
        .answers = "level96_Answer-Button-%d.png",
        .answerPoints = {{261, 326}, {261, 163}, {783, 326}, {783, 163}},
        .right = 4};
  }

  // Only reads and logs the two values, so neither count changes here.
  void willCountSuccess() override {
    log("BonusNoOfLevel===%d", bonusSuccesses);
    log("SuccessLevelCounter==%d", stored(setting::successesInARow));
  }
};

REGISTER_LEVEL(Playarea_Level_96);

}  // namespace
}  // namespace quillby
