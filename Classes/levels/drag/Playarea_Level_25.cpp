/*
 * Lets the player drag one of several arrows to a strip, where the right one glides into its
 * joined position and wins. The base class is told which arrow is right, and the overrides here
 * say when an arrow has arrived, how it lands and how it returns.
 */
#include "Classes/levels/drag/DragToAnswer.h"
#include "Classes/levels/drag/Level25Layout.h"

namespace quillby {
namespace {

using namespace level25;

constexpr Rect dropStrip{600, 570, 100, 25};
constexpr int restingZ = 1;

/// The longest possible arrow is made of two: the longest of the six, pushed into the tail of the top one.
class Playarea_Level_25 final : public DragToAnswer {
 public:
  Playarea_Level_25()
      : DragToAnswer(
            {.right = rightArrow, .pick = {.sound = sound::button, .lastHitWins = true}, .draggedZ = 5}) {}

 private:
  FrameDef frame() const override {
    return {.question = Caption{"Tap on longest possible \n arrow.", {536, 680}}, .logsTouchEndFirst = true};
  }

  void Create_PlayArea() override {
    addPicture({"level25_Advice.png", {200, 400}});
    pieces = addNumbered("level25_main_Arrow-%d.png", {arrowPoints.begin(), arrowPoints.end()}, restingZ);
  }

  // The arrow's whole box counts, not the finger, so it has arrived once an edge of it meets the
  // strip.
  bool hasArrived() const override { return heldPiece().boundingBox().intersects(dropStrip); }

  void land() override {
    glide(heldPiece(), joinedPoint, 0.5, Ease::backInOut);
    playEffect(sound::button);
  }

  // Longer than the glide of 0.5 in land(), so the arrow is in place before the level ends.
  void answerRight() override { succeedAfter(0.6); }

  void onDrop() override {
    heldPiece().setZOrder(restingZ);
    glide(heldPiece(), homePoint, 0.5, Ease::backInOut);
  }
};

REGISTER_LEVEL(Playarea_Level_25);

}  // namespace
}  // namespace quillby
