#include "Classes/levels/choice_tagged/ButtonChoice.h"

namespace quillby {
namespace {

/// A pyramid of toy blocks, each the sum of the two that it stands on.
class Playarea_Level_65 final : public AnswerButtonTap {
  Puzzle puzzle() const override {
    return {.pictures = {{"level65_Main-Number-Block.png", {525, 367}},
                         {"level65_Question-Mark.png", {664, 241}}},
            .answers = "level65_button_Digit-Background.png",
            .answerPoints = {{118, 526}, {118, 213}, {921, 526}, {921, 213}},
            .right = 2,
            .tapSounds = TapSounds::onEveryTouch};
  }

  void Create_PlayArea() override {
    AnswerButtonTap::Create_PlayArea();
    for (Sprite* back : answerButtons) {
      back->addChild(Sprite::create(numbered("level65_button_%d.png", back->tag())), 1).setPosition({65, 75});
    }
  }
};

REGISTER_LEVEL(Playarea_Level_65);

}  // namespace
}  // namespace quillby
