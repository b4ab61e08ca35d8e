/*
 * Supplies a three-answer puzzle as data for PulseChoice to build and judge; the third answer
 * wins, because DVDs came out after 1990, while cell phones and pocket calculators were already on
 * sale.
 */
#include "Classes/levels/choice_fixed/PulseChoice.h"

namespace quillby {
namespace {

/// Three inventions, one of them later than 1990.
class Playarea_Level_11 final : public PulseChoice {
  Puzzle puzzle() const override {
    return {.question = {"It is the year 1990, what has \n not been invented yet?", {536, 550}},
            .answers = {{"Level11_1-Cell-Phone_Button.png", {195, 280}},
                        {"Level11_2-Pocket-Calculator_Butto.png", {512, 280}},
                        {"Level11_3-DVD-Movie_Button.png", {854, 280}}},
            .right = 3,
            .popsIn = false,
            .puzzleAfterTimer = true,
            .startLog = "My Level is %d"};
  }
};

REGISTER_LEVEL(Playarea_Level_11);

}  // namespace
}  // namespace quillby
