#include "Classes/levels/choice_tagged/ButtonChoice.h"

namespace quillby {
namespace {

/// One shape inside another: across each row the two change places.
class Playarea_Level_98 final : public AnswerButtonTap {
  Puzzle puzzle() const override {
    return {
        .question = Caption{"Tap the correct answer."},
        .pictures = {{"level98_Main-Puzzle-Frame.png", {536, 349}},
                     {"level98_Question-Mark.png", {429, 246}}},
        .answers = "level98_Answer-Button-%d.png",
        .answerPoints =
            {{152, 541}, {152, 415}, {152, 296}, {153, 172}, {863, 541}, {863, 415}, {863, 296}, {863, 172}},
        .right = 3};
  }
};

REGISTER_LEVEL(Playarea_Level_98);

}  // namespace
}  // namespace quillby
