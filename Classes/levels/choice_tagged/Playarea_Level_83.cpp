/*
 * Describes a picture puzzle as data, with a reveal that AnswerRow shows once it is solved.
 */
#include "Classes/levels/choice_tagged/ShuffledAnswerRow.h"

namespace quillby {
namespace {

/// Sums in which each fruit stands for a number.
class Playarea_Level_83 final : public ShuffledAnswerRow {
  // The series numbers its pictures from 1 in point order, so answer 2 is the button listed at
  // {175, 500}.
  Puzzle puzzle() const override {
    return {.question = {"Tap on the correct answer.", {536, 655}},
            .pictures = {{"L83_Main-Puzzle.png", {512, 384}}},
            .reveal = Reveal{"L83_Answer.png", "L83_Question-Mark.png", {682, 511}},
            .answers = series("L83_Answer-Button-%d.png", {{175, 250}, {175, 500}, {856, 250}, {856, 520}}),
            .right = 2,
            .failsAtOnce = true};
  }
};

REGISTER_LEVEL(Playarea_Level_83);

}  // namespace
}  // namespace quillby
