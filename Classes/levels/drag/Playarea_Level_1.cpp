/*
 * Deals eight wire tiles into their slots in random order, and wins as soon as a lift leaves the
 * board solved. Create_PlayArea() shuffles one list of tile numbers again and again, laying it out
 * after each pass, and the dragging itself is left to the base class.
 */
#include "Classes/levels/drag/Level1Layout.h"
#include "Classes/levels/drag/SwapDrag.h"
#include "Classes/shell/demoClass.h"
#include "engine/Services.h"
#include "engine/core/Random.h"

namespace quillby {
namespace {

void shuffleOnce(std::vector<int>& order) {
  // Swaps the kth number with one of the first k, itself included, so the list keeps the same
  // numbers. A list of none or one stays as it is.
  for (std::size_t k = 2; k <= order.size(); ++k) {
    std::swap(order[k - 1], order[engine::randomSource().next() % k]);
  }
}

/// Eight shuffled tiles carry the two wires from a battery to a lamp.
class Playarea_Level_1 final : public SwapDrag {
 public:
  Playarea_Level_1() : SwapDrag({.slotPoints = level1::slotPoints, .kinds = {1, 2, 2, 3, 4, 5, 5, 6}}) {}

 private:
  FrameDef frame() const override {
    return {.question = Caption{"Drag each tile to complete \n the wire path.", {536, 670}},
            .timerFrameZ = 10,
            .levelTotalAt = {535, 747},
            .puzzleAfterTimer = true,
            .staysSqueezed = true,
            .startLog = "Class Number is %d",
            .logsTimeUpOnce = true};
  }

  void willBuildFrame() override { demoClass::ZelkPromotion_HideMoreButton(); }

  void Create_PlayArea() override {
    addPicture({"Level1_Frame.png", level1::boardCentre});
    pieces = addNumbered("Level1_Block-%d.png", {level1::slotPoints.begin(), level1::slotPoints.end()});

    std::vector<int> order{1, 2, 3, 4, 5, 6, 7, 8};
    // Each further pass is less likely than the last, but a solved board is always shuffled again.
    for (unsigned pass = 1; engine::randomSource().next() % 30 >= pass || isSolved(); ++pass) {
      // The roll is 0 to 29: pass 1 runs on 29 rolls of 30, pass 10 on 20 of 30, and from pass 30
      // on a solved board alone keeps the loop going.
      shuffleOnce(order);
      layOut(order);
    }
  }

  void onDrag() override {
    SwapDrag::onDrag();
    log("Item No %d", selectedPiece);
  }

  void onLift() override {
    logRightlyPlaced();
    if (!isSolved()) return;
    log("GameComplete");
    succeed();
  }
};

REGISTER_LEVEL(Playarea_Level_1);

}  // namespace
}  // namespace quillby
