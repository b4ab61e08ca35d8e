/*
 * Ties a drag to one finger through selectedPiece and holdingFinger. A touch that lands while
 * nothing is held records the finger and runs onPress, where a level may call pickPiece; that
 * finger's moves then reach onDrag, and its lift or cancel goes through endTouch.
 */
#include "Classes/levels/drag/DragLevel.h"

namespace quillby {

bool DragLevel::pickPiece(const PickRule& rule) {
  for (int k = 1; k <= pieces.size(); ++k) {
    Sprite& piece = pieces[k];
    if (!isTouched(piece) || (rule.skipsMoving && piece.hasActions()) || !canPick(k)) continue;
    if (rule.sound != nullptr) playEffect(rule.sound);
    if (rule.raiseTo) piece.setZOrder(*rule.raiseTo);
    selectedPiece = k;
    homePoint = piece.position();
    // With lastHitWins the loop goes on, so each hit plays its sound and is raised, though only
    // the last stays selected.
    if (!rule.lastHitWins) break;
  }
  return selectedPiece != 0;
}

Sprite& DragLevel::hiddenHitBox(Point at) {
  Sprite& box = addPicture({"hidden copy.png", at});
  box.setVisible(false);
  return box;
}

void DragLevel::puzzleTouchBegan(int finger) {
  if (selectedPiece != 0) return;
  holdingFinger = finger;
  pickPoint = touchLocation;
  onPress();
}

void DragLevel::puzzleTouchMoved(int finger) {
  if (selectedPiece == 0 || finger != holdingFinger) return;
  onDrag();
}

void DragLevel::puzzleTouchEnded(int finger) { endTouch(finger, &DragLevel::onDrop); }

void DragLevel::puzzleTouchCancelled(int finger) { endTouch(finger, &DragLevel::onDragCancelled); }

void DragLevel::onDragCancelled() {
  heldPiece().stopAllActions();
  heldPiece().setPosition(homePoint);
  // onDrop may test the touch as well as the piece, so both go back to the start.
  touchLocation = pickPoint;
  onDrop();
}

void DragLevel::endTouch(int finger, void (DragLevel::*release)()) {
  if (selectedPiece != 0) {
    if (finger != holdingFinger) return;
    (this->*release)();
    // Comes after the release handler, which still needs selectedPiece to find the held piece.
    letGo();
  }
  onLift();
}

void glide(Node& piece, Point target, Seconds duration, Ease ease) {
  piece.stopAllActions();
  piece.run(action::moveTo(duration, target, ease));
}

}  // namespace quillby
