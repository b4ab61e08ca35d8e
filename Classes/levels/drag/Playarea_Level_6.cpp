/*
 * Sets four objects above four shadows and lets each be dragged to its match. An object reaches a
 * shadow when its box covers the shadow's centre, and the pair then spins together under a burst.
 */
#include "Classes/levels/drag/SnapMatch.h"

namespace quillby {
namespace {

/// Four things in a row, and their shadows below in another order.
class Playarea_Level_6 final : public SnapMatch {
  FrameDef frame() const override {
    return {.question = Caption{"Match the shadow.", {536, 660}}, .timerFrameZ = 10};
  }

  void Create_PlayArea() override {
    addPlates(520);
    pieces = addNumbered("Level6_Object %d.png", {{170, 518}, {406, 518}, {653, 518}, {871, 518}});
    addPicture({"Level6_Advice.png", {522, 385}});
    addPlates(250);
    // Listed by object, not from left to right: shadow 1 stands at x 410, below object 2, and
    // shadow 4 at 173, below object 1.
    targets = addNumbered("Level6_Object-%d_Shadow.png", {{410, 245}, {652, 245}, {871, 245}, {173, 245}});
  }

  void addPlates(float y) {
    addNumbered("Level6_Object-background.png", {{173, y}, {412, y}, {649, y}, {873, y}});
  }

  bool reaches(const Sprite& piece, const Sprite& shadow) const override {
    return piece.boundingBox().contains(shadow.position());
  }

  void didSnap(Sprite& piece, Sprite& shadow) override {
    answerSpin(piece, 0.3);
    answerSpin(shadow, 0.3);
    placementBurst(*this, shadow.position(), 25);
  }

  void onDrop() override {
    SnapMatch::onDrop();
    heldPiece().setZOrder(2);
  }
};

REGISTER_LEVEL(Playarea_Level_6);

}  // namespace
}  // namespace quillby
