/*
 * Describes a word series as data, with four named shapes as answers.
 */
#include "Classes/levels/choice_tagged/ShuffledAnswerRow.h"

namespace quillby {
namespace {

/// A series of shapes, each with one side more.
class Playarea_Level_34 final : public ShuffledAnswerRow {
  // The sides run 3, 4, 5, so the next shape has 6: the hexagon, second in the list. An octagon
  // would skip to 8.
  Puzzle puzzle() const override {
    return {.question = {"Word sequence \n Triangle,Rectangle,Pentagon,_________?", {536, 625}},
            .answers = {{"L34-Cube_Button.png", {281, 435}},
                        {"L34-Hexagon_Button.png", {646, 437}},
                        {"L34-Octagon_Button.png", {306, 215}},
                        {"L34-Square_Button.png", {629, 212}}},
            .right = 2};
  }
};

REGISTER_LEVEL(Playarea_Level_34);

}  // namespace
}  // namespace quillby
