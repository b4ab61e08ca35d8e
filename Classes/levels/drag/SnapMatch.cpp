/*
 * Snaps a held piece onto its own target and marks it by opacity; canPick and onLift read that
 * mark to refuse placed pieces and to find the win.
 */
#include "Classes/levels/drag/SnapMatch.h"

namespace quillby {

void SnapMatch::onPress() { pickPiece({.skipsMoving = true, .raiseTo = 3}); }

bool SnapMatch::canPick(int piece) const { return !hasOpacityMark(pieces[piece]); }

void SnapMatch::onDrag() {
  DragLevel::onDrag();
  Sprite& piece = heldPiece();
  Sprite& target = targets[selectedPiece];
  if (!reaches(piece, target)) return;
  piece.setPosition(target.position());
  opacityMark(piece);
  TapSound();
  didSnap(piece, target);
  // Ends the hold, or onDrop would glide the snapped piece back.
  letGo();
}

void SnapMatch::onDrop() { glide(heldPiece(), homePoint, 0.3, Ease::backOut); }

void SnapMatch::onLift() {
  for (const Sprite* piece : pieces) {
    if (!hasOpacityMark(*piece)) return;
  }
  showSolved();
  log("Game Complete");
  succeed();
}

}  // namespace quillby
