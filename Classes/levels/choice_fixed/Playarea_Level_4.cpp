#include "Classes/levels/choice_fixed/FixedChoice.h"
#include "Classes/levels/choice_fixed/Level4Layout.h"

namespace quillby {
namespace {

constexpr int right = 17;

/// A tank of sea creatures, all in pairs but one.
class Playarea_Level_4 final : public LevelFrame {
  FrameDef frame() const override {
    return fixedChoiceFrame({"Find the odd one.", {536, 690}}, /*puzzleAfterTimer=*/true);
  }

  void Create_PlayArea() override {
    addPicture({"Level4_Background-Frame.png", level4::backgroundPoint});
    int pair = 0;
    for (const auto& points : level4::pairPoints) {
      const std::string pattern = numbered("Level4_%d_%d.png", ++pair);
      for (int twin = 1; twin <= 2; ++twin) {
        log("%d", pair);
        answerButtons.add(addPicture({numbered(pattern, twin), points[twin - 1]}));
      }
    }
  }

  void puzzleTouchBegan(int /*finger*/) override {
    for (int number = 1; number <= answerButtons.size(); ++number) {
      if (isTouched(answerButtons[number])) judge(number);
    }
  }

  void judge(int number) {
    Sprite& answer = answerButtons[number];
    log("%d", number);
    TapSound();
    if (number != right) {
      restartPulse(answer);
      delayedFailure();
      return;
    }
    succeed();
    log("GameComplete");
    answerSpin(answer, spinTime);
    answer.run(
        action::sequence(action::scaleTo(halfPulse, 1.2F, 0.9F), action::scaleTo(halfPulse, baseScale)));
  }

  Numbered<Sprite> answerButtons;
};

REGISTER_LEVEL(Playarea_Level_4);

}  // namespace
}  // namespace quillby
