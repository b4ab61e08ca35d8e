#include "Classes/levels/choice_fixed/PulseChoice.h"

namespace quillby {
namespace {

/// A circle and a triangle, each on a grid: what do they have in common?
class Playarea_Level_39 final : public PulseChoice {
  Puzzle puzzle() const override {
    return {
        .question = {"Find the intersection of two shapes.", {536, 625}},
        .pictures = {{"Level39_Main Object 1.png", {370, 481}}, {"Level39_Main-Object-2.png", {651, 485}}},
        .answers = {{"Level39_Answer-Button-1.png", {200, 200}},
                    {"Level39_Answer-Button-2.png", {425, 200}},
                    {"Level39_Answer-Button-3.png", {650, 200}},
                    {"Level39_Answer-Button-4.png", {875, 200}}},
        .right = 3,
        .completionLog = "GameComplete"};
  }
};

REGISTER_LEVEL(Playarea_Level_39);

}  // namespace
}  // namespace quillby
