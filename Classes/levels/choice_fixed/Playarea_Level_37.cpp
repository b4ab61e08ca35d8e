/*
 * Supplies a counting puzzle, a shape with four answers beside it, for PulseChoice to build and
 * judge.
 */
#include "Classes/levels/choice_fixed/PulseChoice.h"

namespace quillby {
namespace {

/// A dog made of whole squares lies on a chequered board.
class Playarea_Level_37 final : public PulseChoice {
  Puzzle puzzle() const override {
    // The right number counts places in the answers list, not digits in picture names: 4 means the
    // picture named Button3, at {879, 252}.
    return {.question = {"How many blocks does \n the shape cover?", {536, 675}},
            .pictures = {{"Level37_1-Main-Object.png", {512, 384}}},
            .answers = {{"Level37_Answer-Button-1.png", {137, 503}},
                        {"Level37_Answer-Button-2.png", {141, 272}},
                        {"Level37_Answer-Button-4.png", {881, 496}},
                        {"Level37_Answer-Button3.png", {879, 252}}},
            .right = 4,
            .completionLog = "GameComplete"};
  }
};

REGISTER_LEVEL(Playarea_Level_37);

}  // namespace
}  // namespace quillby
