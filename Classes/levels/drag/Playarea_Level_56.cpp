/*
 * Offers six blocks for the gap in a picture. An invisible marker holds the gap's position, and a
 * block arrives when it covers that point. It then jumps straight there, while a block dropped
 * elsewhere glides home.
 */
#include "Classes/levels/drag/DragToAnswer.h"
#include "Classes/levels/drag/Level56Layout.h"

namespace quillby {
namespace {

using namespace level56;

/// A block is missing from a picture of a rainbow, and only one of six carries its bands on.
class Playarea_Level_56 final : public DragToAnswer {
 public:
  Playarea_Level_56() : DragToAnswer({.right = rightBlock, .pick = {.skipsMoving = true, .raiseTo = 3}}) {}

 private:
  FrameDef frame() const override {
    return {.question = Caption{"Drag the correct block to solve \n the game."}, .timerFrameZ = 10};
  }

  void Create_PlayArea() override {
    const std::vector<Point> tilePoints{{171, 526}, {171, 380}, {171, 220},
                                        {869, 526}, {869, 380}, {869, 220}};
    addPicture({"Level56_Frame.png", frameCentre});
    gapMarker = &addPicture({"Level56_Object-1.png", gapCentre});
    gapMarker->setVisible(false);
    for (const Point at : tilePoints) {
      addPicture({"Level56_Object-Background.png", at}).setScaleY(tileStretch);
    }
    // Blocks 1 to 3 run down the left side and 4 to 6 down the right, on the same points as their
    // stretched backgrounds.
    pieces = addNumbered("Level56_Object-%d.png", tilePoints);
  }

  // Touching the gap's edge is not enough: the block's box must take in the marker's centre.
  bool hasArrived() const override { return heldPiece().boundingBox().contains(gapMarker->position()); }
  void land() override { heldPiece().setPosition(gapMarker->position()); }
  void answerWrong() override { delayedFailure(Failure::timeUpCalled); }

  void onDrop() override {
    glide(heldPiece(), homePoint, 0.3, Ease::backOut);
    // Undoes the raise to 3 made when the block was picked.
    heldPiece().setZOrder(2);
  }

  Sprite* gapMarker = nullptr;
};

REGISTER_LEVEL(Playarea_Level_56);

}  // namespace
}  // namespace quillby
