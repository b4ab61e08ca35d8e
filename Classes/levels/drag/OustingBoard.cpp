/*
 * Plays a board on which a drop may take an occupied cell. A press can pick a piece, judge the
 * board on OK, or do both in either order. A drop takes the first hidden target whose centre lies
 * inside the held piece, and goes back where it came from if there is none.
 */
#include "Classes/levels/drag/OustingBoard.h"

namespace quillby {
namespace {

constexpr int restingZ = 2;
constexpr int heldZ = 3;
constexpr Point spareTargetPoint{5390, 405};

}  // namespace

void OustingBoard::addHiddenTargets(const std::string& pattern, int count) {
  for (int k = 1; k <= count; ++k) {
    const Point at = k <= cellCount() ? cellPoint(k) : spareTargetPoint;
    hiddenTargets.add(addPicture({numbered(pattern, k), at})).setVisible(false);
  }
}

void OustingBoard::onPress() {
  const auto pick = [this] { pickPiece({.raiseTo = heldZ}); };
  if (picksBeforeOk()) pick();
  if (isTouched(*okButton)) judge();
  if (!picksBeforeOk()) pick();
}

void OustingBoard::judge() {
  TapSound();
  if (isSolved()) {
    log("Game Complete");
    succeed();
  } else {
    willFail();
    delayedFailure();
  }
}

void OustingBoard::onDrop() {
  for (int k = 1; k <= hiddenTargets.size(); ++k) {
    willTryTarget();
    if (heldPiece().boundingBox().contains(hiddenTargets[k].position())) return fill(k);
  }
  sendBack(selectedPiece);
}

void OustingBoard::fill(int cell) {
  // The old tenant must leave before put(), because sendBack() reads the place of the held piece,
  // which still has to be the one it was picked from.
  if (cellTaken(cell)) sendBack(tenantOf(cell));
  put(selectedPiece, cellPoint(cell));
  heldPiece().setZOrder(restingZ);
  didFill(cell);
}

void OustingBoard::sendBack(int piece) {
  send(piece, placeOf(selectedPiece), 0.3, Ease::backOut);
  pieces[piece].setZOrder(restingZ);
}

}  // namespace quillby
