#include "Classes/levels/choice_fixed/PulseChoice.h"

namespace quillby {
namespace {

/// A toy tower, and four pictures of how it might look from above.
class Playarea_Level_36 final : public PulseChoice {
  Puzzle puzzle() const override {
    return {.question = {"Tap on the top view of the object.", {536, 625}},
            .pictures = {{"Level36_1 Main-Object.png", {527, 447}}},
            .answers = {{"Level36_Button-1.png", {200, 185}},
                        {"Level36_Button-2.png", {425, 185}},
                        {"Level36_Button-3.png", {650, 185}},
                        {"Level36_Button-4.png", {875, 185}}},
            .right = 3,
            .completionLog = "GameComplete"};
  }
};

REGISTER_LEVEL(Playarea_Level_36);

}  // namespace
}  // namespace quillby
