#include "Classes/levels/choice_fixed/PulseChoice.h"

namespace quillby {
namespace {

/// A floor laid from one tile, and four tiles that it might be.
class Playarea_Level_47 final : public PulseChoice {
  Puzzle puzzle() const override {
    return {.question = {"Tap the tile that will create the same \n"
                         " floor pattern as the tile below.",
                         {536, 675},
                         30},
            .pictures = {{"Level47_Main-Tiles.png", {510, 339}}},
            .answers = {{"Level47_Tiles-Button-1.png", {191, 471}},
                        {"Level47_Tiles--Button-2.png", {191, 228}},
                        {"Level47_Tiles-Button-3.png", {830, 471}},
                        {"Level47_Tiles-Button-4.png", {830, 228}}},
            .right = 3};
  }
};

REGISTER_LEVEL(Playarea_Level_47);

}  // namespace
}  // namespace quillby
