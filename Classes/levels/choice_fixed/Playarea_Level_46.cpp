/*
 * Supplies a sum with four answers for PulseChoice to build and judge; 15 x 0 is worked out first,
 * which leaves 8 - 3 + 0 + 2 = 7, and the third answer is the right one.
 */
#include "Classes/levels/choice_fixed/PulseChoice.h"

namespace quillby {
namespace {

/// A sum in which the multiplication comes first.
class Playarea_Level_46 final : public PulseChoice {
  Puzzle puzzle() const override {
    return {.question = {"8 - 3 + 15 x 0 + 2 = ?", {536, 575}, 65},
            .answers = {{"Level46_Answer-Button-1.png", {200, 200}},
                        {"Level46_Answer-Button-2.png", {400, 200}},
                        {"Level46_Answer-Button-3.png", {600, 200}},
                        {"Level46_Answer-Button-4.png", {800, 200}}},
            .right = 3};
  }
};

REGISTER_LEVEL(Playarea_Level_46);

}  // namespace
}  // namespace quillby
