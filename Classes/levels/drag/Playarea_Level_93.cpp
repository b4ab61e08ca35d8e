/*
 * Sets up sixteen hankies for the swapping rules of SwapDrag and checks for the win when the
 * finger lifts. hankyKinds feeds both the rules and the pictures, so a hanky's look agrees with
 * the kind it is judged by.
 */
#include "Classes/levels/drag/Level93Layout.h"
#include "Classes/levels/drag/SwapDrag.h"

namespace quillby {
namespace {

using namespace level93;

std::vector<int> hankyKinds() {
  std::vector<int> kinds;
  for (int k = 1; k <= std::ssize(slotPoints); ++k) kinds.push_back(kindOf(k));
  return kinds;
}

/// Sixteen hankies of four kinds, to be swapped until they lie as in the picture beside them.
class Playarea_Level_93 final : public SwapDrag {
 public:
  Playarea_Level_93()
      : SwapDrag(
            {.slotPoints = slotPoints, .kinds = hankyKinds(), .swapRadius = 50, .swapSound = sound::put}) {}

 private:
  FrameDef frame() const override {
    return {.question =
                Caption{"Rearrange these hankies \n exactly as  you see them on the left side.", {536, 670}},
            .logsTouchMoves = true};
  }

  void Create_PlayArea() override {
    addPictures({{"level93_Background-Frame.png", boardCentre},
                 {"level93_Left-Side-Image.png", patternCentre},
                 {"level93_Right Side background.png", matCentre},
                 {"level93_Advice.png", {300, 72}}});
    for (const int kind : hankyKinds()) {
      // The point is left at the origin here, as layOut below gives the real one.
      pieces.add(addPicture({numbered("level93_Hankies-%d.png", kind), {}}));
    }
    // Slot 1 gets hanky 7 and slot 2 gets hanky 5. A number left out of the list would leave its
    // hanky at the origin.
    layOut({7, 5, 6, 8, 13, 14, 16, 15, 1, 2, 3, 4, 9, 10, 12, 11});
  }

  void onLift() override {
    for (int k = 13; k <= 16; ++k) log("%f %f", pieces[k].position().x, pieces[k].position().y);
    if (isSolved()) succeed();
  }
};

REGISTER_LEVEL(Playarea_Level_93);

}  // namespace
}  // namespace quillby
