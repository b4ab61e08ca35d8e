/*
 * Supplies a riddle with three answers for PulseChoice to build and judge, glass being the right
 * one, and gives the house picture a turn as the level opens.
 */
#include "Classes/levels/choice_fixed/PulseChoice.h"

namespace quillby {
namespace {

/// A riddle: a greenhouse is not made of green bricks.
class Playarea_Level_5 final : public PulseChoice {
  Puzzle puzzle() const override {
    return {.question = {"If red house is made from red bricks, \n"
                         " and a blue house is made from blue bricks, \n"
                         " and a pink house is made from pink bricks and a black house made \n"
                         " from black bricks, what is a green house made from?",
                         {536, 625},
                         27},
            .pictures = {{"Level5_House.png", {500, 401}}},
            .answers = {{"Level5_1-_Green-Brick_Button.png", {209, 171}},
                        {"Level5_2_Glass_Button.png", {506, 169}},
                        {"Level5_3_Trees_Button.png", {785, 177}}},
            .right = 2,
            .puzzleAfterTimer = true};
  }

  void Create_PlayArea() override {
    PulseChoice::Create_PlayArea();
    // The base call has to come first, because it fills mainPictures, which counts from 1. The
    // house makes one full turn in 0.3 seconds, swinging slightly past the end and back, while its
    // pop-in runs.
    mainPictures[1].run(action::rotateBy(0.3, 360, Ease::backOut));
  }
};

REGISTER_LEVEL(Playarea_Level_5);

}  // namespace
}  // namespace quillby
