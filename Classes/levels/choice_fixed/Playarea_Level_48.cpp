#include "Classes/levels/choice_fixed/PulseChoice.h"

namespace quillby {
namespace {

/// A cube of blocks, and four strips of which one has just as many.
class Playarea_Level_48 final : public PulseChoice {
  Puzzle puzzle() const override {
    return {.question = {"Which strip of blocks can be stuck together \n"
                         " to make exactly the cube below?",
                         {536, 575}},
            .pictures = {{"Level48_Main-Cube.png", {527, 400}}},
            .answers = {{"Level48_Cube-Button-1.png", {200, 185}},
                        {"Level48_Cube-Button-2.png", {425, 185}},
                        {"Level48_Cube-Button-3.png", {650, 185}},
                        {"Level48_Cube-Button-4.png", {875, 185}}},
            .right = 2,
            .completionLog = "GameComplete"};
  }
};

REGISTER_LEVEL(Playarea_Level_48);

}  // namespace
}  // namespace quillby
