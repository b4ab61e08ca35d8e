/*
 * Supplies a number riddle with six answers for PulseChoice to build and judge.
 */
#include "Classes/levels/choice_fixed/PulseChoice.h"

namespace quillby {
namespace {

/// A row of numbers whose steps grow by ten.
class Playarea_Level_9 final : public PulseChoice {
  Puzzle puzzle() const override {
    // The results rise by 20, 30 and 40, so the next step is 50 and 10 stands for 100 + 50 = 150;
    // the second answer is the right one.
    return {.question = {"If 2=10, 4=30, 6=60, 8=100 then 10 = ?", {536, 625}},
            .answers = {{"Level9_1.png", {174, 425}},
                        {"Level9_2.png", {512, 425}},
                        {"Level9_3.png", {850, 425}},
                        {"Level9_4.png", {174, 192}},
                        {"Level9_5.png", {512, 192}},
                        {"Level9_6.png", {850, 192}}},
            .right = 2,
            .puzzleAfterTimer = true};
  }
};

REGISTER_LEVEL(Playarea_Level_9);

}  // namespace
}  // namespace quillby
