#include "Classes/levels/choice_tagged/ShuffledAnswerRow.h"

namespace quillby {
namespace {

/// A rocket that turns a little further in each picture.
class Playarea_Level_86 final : public ShuffledAnswerRow {
  Puzzle puzzle() const override {
    return {.question = {"Tap the correct answer.", {536, 690}},
            .pictures = {{"L86_Main-Puzzle.png", {512, 384}}},
            .reveal = Reveal{"L86_Answer.png", "L86_Question-MArk.png", {616, 281}},
            .answers = series("L86_Answer-Button-%d.png", {{175, 250}, {175, 500}, {856, 250}, {856, 520}}),
            .right = 2,
            .failsAtOnce = true};
  }
};

REGISTER_LEVEL(Playarea_Level_86);

}  // namespace
}  // namespace quillby
