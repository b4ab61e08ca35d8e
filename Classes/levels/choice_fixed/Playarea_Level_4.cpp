/*
 * Lays out eighteen answers from a table of nine pairs and leaves the judging to AnswerChoice,
 * adding only a squash for the right one.
 */
#include "Classes/levels/choice/AnswerChoice.h"
#include "Classes/levels/choice_fixed/FixedChoice.h"
#include "Classes/levels/choice_fixed/Level4Layout.h"

namespace quillby {
namespace {

// Answers are numbered in the order they are added, so a picture's number is 2 * (pair - 1) +
// twin: 2 * 8 + 1 = 17 is the first twin of pair 9, whose second twin lies off the screen.
constexpr int right = 17;

/// A tank of sea creatures, all in pairs but one.
class Playarea_Level_4 final : public AnswerChoice {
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
        addAnswer(addPicture({numbered(pattern, twin), points[twin - 1]}));
      }
    }
    rightAnswer = right;
    // The shared pulse goes to wrong answers only, since willGiveVerdict scales the right one
    // itself and two scale animations would compete.
    answerRule = {.pulses = Rule::Pulses::wrongOnes,
                  .rightLog = "GameComplete",
                  .logsRightAfterWin = true,
                  .logsNumber = true};
  }

  /// The odd one squashes wider and flatter while it spins.
  void willGiveVerdict(Sprite& answer, bool isRight) override {
    if (!isRight) return;
    const Pulse pulse;
    answer.run(action::sequence(action::scaleTo(pulse.half, 1.2F, pulse.low),
                                action::scaleTo(pulse.half, baseScale)));
  }
};

REGISTER_LEVEL(Playarea_Level_4);

}  // namespace
}  // namespace quillby
