/*
 * Describes an anagram question as data; the base classes build its buttons and judge the choice.
 */
#include "Classes/levels/choice_tagged/ButtonChoice.h"

namespace quillby {
namespace {

/// An anagram of Zimbabwe, a country.
class Playarea_Level_16 final : public SelectThenJudge {
  // Points are numbered from 1, so answer 4 is the first button of the lower row, at {334, 180}.
  Puzzle puzzle() const override {
    return {
        .question = Caption{"If you rearrage the letters \"beawbimz\" \n you would have the name of a(n):",
                            {526, 580},
                            50},
        .answers = "Level16_main_answer_%d.png",
        .answerPoints = {{204, 390}, {521, 390}, {857, 390}, {334, 180}, {687, 180}},
        .right = 4};
  }
};

REGISTER_LEVEL(Playarea_Level_16);

}  // namespace
}  // namespace quillby
