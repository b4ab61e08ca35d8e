/*
 * Runs its own two-tap game on LevelFrame instead of using AnswerChoice's verdicts, borrowing only
 * restartPulse. Each newly tapped object goes through pick, which remembers the first and compares
 * the second with it by picture.
 */
#include "Classes/levels/choice/AnswerChoice.h"
#include "Classes/levels/choice_fixed/FixedChoice.h"

namespace quillby {
namespace {

struct Object {
  int design;
  Point at;
};

// Design 4 appears twice, as objects 4 and 8. Tapping those two, in either order, compares equal
// pictures and wins.
constexpr Object objects[] = {{1, {200, 513}}, {2, {400, 513}}, {3, {600, 513}}, {4, {800, 513}},
                              {5, {200, 213}}, {6, {800, 213}}, {7, {600, 213}}, {4, {400, 213}}};

/// Eight robots, two of them alike. The first tap picks one and the second decides.
class Playarea_Level_43 final : public LevelFrame {
  FrameDef frame() const override { return fixedChoiceFrame({"Find two similar objects.", {536, 675}}); }

  void Create_PlayArea() override {
    for (const auto& [design, at] : objects) {
      popIn(pairObjects.add(addPicture({numbered("Level43_Object-%d.png", design), at})));
    }
  }

  void puzzleTouchBegan(int /*finger*/) override {
    for (int number = 1; number <= pairObjects.size(); ++number) {
      Sprite& object = pairObjects[number];
      if (!isTouched(object)) continue;
      // A marked object is not picked again, so tapping the first pick twice cannot match it with
      // itself. The test has to come before opacityMark below, or no tap would count.
      if (!hasOpacityMark(object)) pick(number);
      TapSound();
      opacityMark(object);
      restartPulse(object);
    }
  }

  void pick(int number) {
    if (firstPick == 0) {
      firstPick = number;
      log("%d", number);
    } else if (pairObjects[number].picture() == pairObjects[firstPick].picture()) {
      log("Game Complete");
      succeed();
    } else {
      log("Game Failed");
      delayedFailure();
    }
  }

  Numbered<Sprite> pairObjects;
  int firstPick = 0;
};

REGISTER_LEVEL(Playarea_Level_43);

}  // namespace
}  // namespace quillby
