/*
 * Supplies four shapes, the fourth being the right one, for PulseChoice to build and judge; with
 * popsIn off, no pop-in is run on them, and they are simply added at their places.
 */
#include "Classes/levels/choice_fixed/PulseChoice.h"

namespace quillby {
namespace {

/// Four pinwheels, one of which curls the other way.
class Playarea_Level_42 final : public PulseChoice {
  Puzzle puzzle() const override {
    return {.question = {"Tap the odd shape.", {536, 675}},
            .answers = {{"Level42_Shape-1.png", {297, 476}},
                        {"Level42_Shape-2.png", {687, 475}},
                        {"Level42_Shape-3.png", {293, 220}},
                        {"Level42_Shape-4.png", {687, 212}}},
            .right = 4,
            .completionLog = "GameComplete",
            .popsIn = false};
  }
};

REGISTER_LEVEL(Playarea_Level_42);

}  // namespace
}  // namespace quillby
