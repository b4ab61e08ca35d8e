/*
 * Runs a three-digit entry puzzle. Each key press copies the key's picture to the next display and
 * uses up a slot; when no slots are left, the number of presses of key 1 decides between success
 * and failure.
 */
#include "Classes/frame/LevelFrame.h"

namespace quillby {
namespace {

/// Three digit keys fill three displays from the right. The biggest number is the biggest digit three times.
class Playarea_Level_8 final : public LevelFrame {
  static constexpr int digits = 3;
  static constexpr const char* digitPictures = "Level8_%d.png";

  FrameDef frame() const override {
    return {.question = Caption{"Type the biggest possible number.", {536, 625}},
            .timerFrameZ = 10,
            .puzzleAfterTimer = true};
  }

  void Create_PlayArea() override {
    // Listed from right to left, so display 1 is the rightmost.
    constexpr float columns[digits]{807, 512, 207};
    addPicture({"Level8_Desk.png", {507, 294}});
    for (const float x : columns) addPicture({"Level8_Text-Area.png", {x, 358}});
    for (const float x : columns) {
      digitDisplays.add(addPicture({numbered(digitPictures, 1), {x, 456}})).setVisible(false);
    }
    digitKeys = addNumbered(digitPictures, {{216, 179}, {509, 184}, {806, 171}});
  }

  void puzzleTouchBegan(int /*finger*/) override {
    for (Sprite* key : digitKeys) {
      // The slots are checked for each key because one touch may press several overlapping keys,
      // and a fourth digit would have no display.
      if (slotsLeft > 0 && isTouched(*key)) press(*key);
    }
    if (slotsLeft == 0) judge();
  }

  void press(Sprite& key) {
    TapSound();
    key.stopAllActions();
    key.setScale(baseScale);
    answerPulse(key, 0.15);

    // With 3 slots left this is display 3 + 1 - 3 = 1, and with 1 left it is display 3. The slot
    // count must therefore drop afterwards.
    Sprite& display = digitDisplays[digits + 1 - slotsLeft];
    display.setVisible(true);
    display.setPicture(key.picture());
    answerSpin(display, 0.5);
    if (key.tag() == 1) ++keyOneCount;
    --slotsLeft;
  }

  void judge() {
    if (keyOneCount == digits) {
      log("Game Complete");
      succeed();
    } else {
      log("Game Failed");
      delayedFailure();
    }
  }

  Numbered<Sprite> digitDisplays;
  Numbered<Sprite> digitKeys;
  int slotsLeft = digits;
  int keyOneCount = 0;
};

REGISTER_LEVEL(Playarea_Level_8);

}  // namespace
}  // namespace quillby
