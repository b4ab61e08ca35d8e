/*
 * Describes a riddle as data: a long question and four answer pictures, of which the first is
 * right.
 */
#include "Classes/levels/choice_tagged/ShuffledAnswerRow.h"

namespace quillby {
namespace {

/// A trick question: however many cats ride in it, a bus has no legs.
class Playarea_Level_27 final : public ShuffledAnswerRow {
  // The 10990 among the answers is what the riders' legs add up to: 7 girls have 14, and 343 big
  // cats plus 2401 little ones have 10976. The question asks for the bus alone, hence 0.
  Puzzle puzzle() const override {
    return {.question = {"There are 7 girls in a bus. Each girl has 7 backpacks. \n"
                         " In each backpack,there are 7 big cats.\n"
                         " For every big cat there are 7 little cats.\n"
                         " how many legs the bus has? ",
                         {536, 560},
                         37},
            .answers = {{"L27_0.png", {181, 284}},
                        {"L27_10990.png", {425, 284}},
                        {"L27_140.png", {655, 284}},
                        {"L27_70.png", {883, 284}}},
            .right = 1,
            .spin = 0.3,
            .logs = {"Right ANswer", "Wrong Answer"}};
  }
};

REGISTER_LEVEL(Playarea_Level_27);

}  // namespace
}  // namespace quillby
