/*
 * Judges a candidate as it arrives in mid-drag; letting go last keeps selectedPiece valid for
 * land() and the verdict.
 */
#include "Classes/levels/drag/DragToAnswer.h"

namespace quillby {

void DragToAnswer::onDrag() {
  DragLevel::onDrag();
  if (rules.draggedZ) heldPiece().setZOrder(*rules.draggedZ);
  if (!hasArrived()) return;

  land();
  if (selectedPiece == rules.right) {
    answerRight();
  } else {
    answerWrong();
  }
  letGo();
}

}  // namespace quillby
