#include "Classes/levels/choice_fixed/PulseChoice.h"

namespace quillby {
namespace {

/// A sum of letters: the cat loses one and gains another.
class Playarea_Level_51 final : public PulseChoice {
  Puzzle puzzle() const override {
    return {.question = {"- T + R = ?", {536, 550}, 65},
            .pictures = {{"Level51_Cat.png", {286, 560}}},
            .answers = {{"Level51_1-Car-Button.png", {212, 250}},
                        {"Level51_2-Truck-BUtton.png", {512, 250}},
                        {"Level51_3-Bus-Button.png", {812, 250}}},
            .right = 1};
  }
};

REGISTER_LEVEL(Playarea_Level_51);

}  // namespace
}  // namespace quillby
