/*
 * Offers a window and a screwdriver to drag onto a broken window. The window is tracked by a hit
 * box at the finger and the screwdriver by its own picture, and either can land on the target.
 * Holding the window over the door or the other window fails the level during the drag.
 */
#include "Classes/levels/drag/DragToAnswer.h"
#include "Classes/levels/drag/Level30Layout.h"

namespace quillby {
namespace {

using namespace level30;

// Matches the order in Create_PlayArea(), where the window is the first piece added. Swap the two
// and the screwdriver becomes the right answer.
constexpr int newWindow = 1;

/// A house needs its new window, not a screwdriver, and not on the door or on the window that is whole.
class Playarea_Level_30 final : public DragToAnswer {
 public:
  Playarea_Level_30() : DragToAnswer({.right = newWindow}) {}

 private:
  FrameDef frame() const override {
    return {.question = Caption{"Replace the window.", {536, 625}}, .logsTouchMoves = true};
  }

  void Create_PlayArea() override {
    addPicture({"L30_House.png", houseCentre});
    brokenWindow = &addPicture({"L30_Window_House.png", brokenWindowPoint});
    addPicture({"L30_Windoe-Background.png", {7760, 250}});
    pieces.add(addPicture({"L30_SIde-Window.png", newWindowPoint}));
    pieces.add(addPicture({"L30_Scrow-Deriver.png", {783, 500}}));
    dragHitBox = &hiddenHitBox();
    targetHitBox = &hiddenHitBox(brokenWindowPoint);
  }

  void onDrag() override {
    dragHitBox->setPosition(touchLocation);
    DragToAnswer::onDrag();
    if (holdsWindow() && (otherWindow.contains(touchLocation) || door.contains(touchLocation))) answerWrong();
  }

  bool hasArrived() const override {
    // The window has arrived when the finger's box meets the target, however its picture lies. For
    // the screwdriver any overlap of its picture is enough.
    const Sprite& probe = holdsWindow() ? *dragHitBox : heldPiece();
    return probe.boundingBox().intersects(targetHitBox->boundingBox());
  }

  void land() override {
    playEffect(sound::joint);
    brokenWindow->setVisible(false);
    if (holdsWindow()) {
      // A full turn in the same 0.2 as the move, so the window arrives upright.
      heldPiece().run(action::spawn(action::rotateBy(0.2, 360), action::moveTo(0.2, fittedWindowPoint)));
    } else {
      glide(heldPiece(), brokenWindowPoint + Point{35, 0}, 0.2);
    }
  }

  void answerWrong() override {
    // Touches go off first, so that further dragging over a wrong spot does not report the failure
    // again.
    setTouchEnabled(false);
    showFailure();
  }

  void onDrop() override { heldPiece().setPosition(homePoint); }

  bool holdsWindow() const { return selectedPiece == newWindow; }

  Sprite* brokenWindow = nullptr;
  Sprite* dragHitBox = nullptr;
  Sprite* targetHitBox = nullptr;
};

REGISTER_LEVEL(Playarea_Level_30);

}  // namespace
}  // namespace quillby
