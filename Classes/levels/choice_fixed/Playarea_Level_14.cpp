/*
 * Supplies four number pictures for PulseChoice to build and judge, the second being the right
 * one.
 */
#include "Classes/levels/choice_fixed/PulseChoice.h"

namespace quillby {
namespace {

/// Four numbers made of the same three digits.
class Playarea_Level_14 final : public PulseChoice {
  Puzzle puzzle() const override {
    // Answers 3 and 4 rest below baseScale: each pops in to its own start, dips by 0.1 when judged
    // and returns there, as from 0.85 to 0.75 and back.
    return {.question = {"Which number is the smallest ?", {536, 580}},
            .answers = {{"Level14_1.png", {200, 300}},
                        {"Level14_2.png", {425, 300}},
                        {"Level14_3.png", {650, 300}, {.start = 0.85F, .low = 0.75F, .end = 0.85F}},
                        {"Level14_4.png", {850, 300}, {.start = 0.9F, .low = 0.8F, .end = 0.9F}}},
            .right = 2,
            .puzzleAfterTimer = true};
  }
};

REGISTER_LEVEL(Playarea_Level_14);

}  // namespace
}  // namespace quillby
