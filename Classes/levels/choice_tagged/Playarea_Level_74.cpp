#include "Classes/levels/choice_tagged/ButtonChoice.h"

namespace quillby {
namespace {

/// A code that moves every letter, and every digit, on by one.
class Playarea_Level_74 final : public AnswerButtonTap {
  Puzzle puzzle() const override {
    return {.question = Caption{"Which one of the four choices make \n the best comparison?", {546, 610}},
            .captions = {{"Mango is to NBOHP as 46251 is to:", {536, 500}, 40, captionBlue}},
            .answers = "level74_Answer-Button-%d.png",
            .answerPoints = {{139, 255}, {371, 255}, {638, 255}, {872, 255}},
            .right = 3,
            .touchReturnsOnFailure = true};
  }
};

REGISTER_LEVEL(Playarea_Level_74);

}  // namespace
}  // namespace quillby
