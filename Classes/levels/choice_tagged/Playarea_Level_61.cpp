#include "Classes/levels/choice_tagged/ButtonChoice.h"

namespace quillby {
namespace {

/// An open book whose right page mirrors its left: fill the empty row.
class Playarea_Level_61 final : public AnswerButtonTap {
  Puzzle puzzle() const override {
    return {.question =
                Caption{"Find Out which picture will fill the \n the empty boxes if the pages are reversed.",
                        {546, 680},
                        30},
            .pictures = {{"level61_main_Book.png", {509, 470}}},
            .answers = "level61_main_answer_%d.png",
            .answerPoints = {{190, 200}, {512, 200}, {840, 200}},
            .right = 2};
  }
};

REGISTER_LEVEL(Playarea_Level_61);

}  // namespace
}  // namespace quillby
