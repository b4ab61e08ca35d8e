#include "Classes/levels/choice_tagged/Level90Layout.h"
#include "Classes/levels/choice_tagged/ShuffledAnswerRow.h"

namespace quillby {
namespace {

/// Count the letter F in a sentence. The eye skips the ones in "of".
class Playarea_Level_90 final : public ShuffledAnswerRow {
  Puzzle puzzle() const override {
    return {.question = {"Find the number of \"F\" \n  in below sentence.", {536, 670}},
            .answers = {{"L90_Answer-Button-1.png", {172, 222}},
                        {"L90_Answer-Button-2.png", {375, 238}},
                        {"L90_ANswer-Button-3.png", {563, 229}},
                        {"L90_Answer-Button-4.png", {803, 229}}},
            .right = 4};
  }

  void Create_PlayArea() override {
    addCaption({.text = level90::sentence, .at = {512, 520}, .colour = captionBlue});
    ShuffledAnswerRow::Create_PlayArea();
  }
};

REGISTER_LEVEL(Playarea_Level_90);

}  // namespace
}  // namespace quillby
