#include "Classes/levels/choice_fixed/PulseChoice.h"

namespace quillby {
namespace {

/// A car packed for the holidays, and four shadows that differ in one detail.
class Playarea_Level_7 final : public PulseChoice {
  Puzzle puzzle() const override {
    return {.question = {"Which shadow is right one ?", {536, 625}},
            .pictures = {{"Level7_Car_Main-Image.png", {261, 360}}},
            .answers = {{"Level7_Shadow-1.png", {626, 422}},
                        {"Level7_Shadow-2.png", {873, 422}},
                        {"Level7_Shadow-3.png", {620, 256}},
                        {"Level7_Shadow-4.png", {873, 256}}},
            .right = 2,
            .completionLog = "",
            .puzzleAfterTimer = true};
  }
};

REGISTER_LEVEL(Playarea_Level_7);

}  // namespace
}  // namespace quillby
