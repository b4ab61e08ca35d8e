#include "Classes/levels/choice_fixed/PulseChoice.h"

namespace quillby {
namespace {

/// A heart made of whole and half squares lies on a chequered board.
class Playarea_Level_38 final : public PulseChoice {
  Puzzle puzzle() const override {
    return {.question = {"How many blocks does the \n shape cover?", {536, 675}},
            .pictures = {{"Level38_1 Main-Object.png", {512, 384}}},
            .answers = {{"Level38_Answer-Button-1.png", {137, 503}},
                        {"Level38_Answer-Button-2.png", {141, 272}},
                        {"Level38_Answer-Button-3.png", {881, 496}},
                        {"Level38_Answer-Button-4.png", {879, 252}}},
            .right = 3,
            .completionLog = "GameComplete"};
  }
};

REGISTER_LEVEL(Playarea_Level_38);

}  // namespace
}  // namespace quillby
