#include "Classes/levels/choice_fixed/PulseChoice.h"

namespace quillby {
namespace {

/// A table with a cake on it, and four pictures of how it might look from below.
class Playarea_Level_44 final : public PulseChoice {
  Puzzle puzzle() const override {
    return {.question = {"Tap on the bottom \n view of the object.", {536, 675}},
            .pictures = {{"Level44_1-Main-Object.png", {531, 339}}},
            .answers = {{"Level44_Button-1.png", {191, 471}},
                        {"Level44_Button-2.png", {191, 228}},
                        {"Level44_Button-3.png", {850, 471}},
                        {"Level44_Button-4.png", {850, 228}}},
            .right = 1};
  }
};

REGISTER_LEVEL(Playarea_Level_44);

}  // namespace
}  // namespace quillby
