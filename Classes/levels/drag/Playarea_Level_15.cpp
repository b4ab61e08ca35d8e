/*
 * Deals four pictures into a row of slots in a fixed wrong order, and judges them when OK is
 * tapped. Lifting a picture logs how things stand but never ends the level, unlike a press on OK,
 * which leads to success or to a delayed failure.
 */
#include <array>

#include "Classes/levels/drag/SwapDrag.h"

namespace quillby {
namespace {

constexpr std::array<Point, 4> slotPoints{{{200, 300}, {425, 300}, {650, 300}, {875, 300}}};

/// An apple is eaten in four pictures: put them in order, and tap OK.
class Playarea_Level_15 final : public SwapDrag {
 public:
  Playarea_Level_15()
      : SwapDrag({.slotPoints = slotPoints, .kinds = {1, 2, 3, 4}, .swapSound = sound::tap}) {}

 private:
  FrameDef frame() const override {
    return {.question = Caption{"Place the pictures in the correct \n order and tap ok. ", {536, 575}},
            .timerFrameZ = 10,
            .puzzleAfterTimer = true};
  }

  void Create_PlayArea() override {
    okButton = &addPicture({picture::okButton, {539, 142}});
    addPicture({"Level15_Advice.png", {536, 462}});
    for (const Point at : slotPoints) addPicture({"Object-background-1.png", at});
    pieces = addNumbered("Level15_Apple-%d.png", {slotPoints.begin(), slotPoints.end()});
    for (Sprite* piece : pieces) popIn(*piece);
    popIn(*okButton);
    // None of the four numbers is in its own position here, so the level cannot start solved.
    layOut({3, 1, 4, 2});
  }

  void onPress() override {
    // The base class sees the press first, even when it falls on OK. The button is judged
    // afterwards.
    SwapDrag::onPress();
    if (!isTouched(*okButton)) return;
    TapSound();
    if (isSolved()) {
      log("Game Complete");
      succeed();
    } else {
      log("Game Failed");
      delayedFailure();
    }
  }

  void onLift() override { logRightlyPlaced(); }

  Sprite* okButton = nullptr;
};

REGISTER_LEVEL(Playarea_Level_15);

}  // namespace
}  // namespace quillby
