#include "Classes/levels/choice_tagged/ShuffledAnswerRow.h"

namespace quillby {
namespace {

/// A trick question: all twelve months have a 28th day.
class Playarea_Level_33 final : public ShuffledAnswerRow {
  Puzzle puzzle() const override {
    return {
        .question = {"Some months have 30 days, \n some months have 31 days.\n How many months have 28 days?",
                     {536, 600}},
        .answers = {{"L33_1.png", {163, 253}},
                    {"L33_12.png", {377, 250}},
                    {"L33_2.png", {598, 261}},
                    {"L33_None.png", {824, 279}}},
        .right = 2};
  }
};

REGISTER_LEVEL(Playarea_Level_33);

}  // namespace
}  // namespace quillby
