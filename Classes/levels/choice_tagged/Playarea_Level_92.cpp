#include "Classes/levels/choice_tagged/ButtonChoice.h"

namespace quillby {
namespace {

/// How long it is from one time of day to another.
class Playarea_Level_92 final : public AnswerButtonTap {
  Puzzle puzzle() const override {
    return {.question = Caption{"Emily went to give math exam. \n Exam started at five past to two and \n "
                                "ended at half past five. \n How long did the exam last?",
                                {534, 580}},
            .answers = "level92_new_Answer-Button-%d.png",
            .answerPoints = {{236, 385}, {802, 385}, {236, 210}, {802, 210}},
            .right = 4};
  }
};

REGISTER_LEVEL(Playarea_Level_92);

}  // namespace
}  // namespace quillby
