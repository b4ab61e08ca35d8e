/*
 * Swaps two pieces when one is dropped near another, and counts how many lie right. The positions
 * themselves record who stands where, so layOut and onDrop copy exact points, and rightlyPlaced
 * compares with them.
 */
#include "Classes/levels/drag/SwapDrag.h"

namespace quillby {
namespace {

constexpr int heldZ = 3;
constexpr int swappedZ = 2;

}  // namespace

void SwapDrag::layOut(const std::vector<int>& order) {
  for (std::size_t slot = 0; slot < order.size(); ++slot) {
    // Slots count from 0 here but pieces from 1: an order that begins with 7 puts piece 7 on
    // slotPoints[0].
    pieces[order[slot]].setPosition(rules.slotPoints[slot]);
  }
}

int SwapDrag::rightlyPlaced() const {
  int count = 0;
  for (int k = 1; k <= pieces.size(); ++k) {
    for (std::size_t slot = 0; slot < rules.slotPoints.size(); ++slot) {
      // A piece at rest stands on a copy of a slot's point, so the two compare exactly.
      if (rules.kinds[slot] == rules.kinds[k - 1] && pieces[k].position() == rules.slotPoints[slot]) ++count;
    }
  }
  return count;
}

void SwapDrag::onPress() { pickPiece({.raiseTo = heldZ}); }

void SwapDrag::onDrop() {
  Sprite& held = heldPiece();
  Sprite* partner = findPartner();
  if (partner == nullptr) {
    held.setPosition(homePoint);
    return;
  }
  if (rules.swapSound != nullptr) playEffect(rules.swapSound);
  // The partner's point must be read before homePoint overwrites it.
  held.setPosition(partner->position());
  partner->setPosition(homePoint);
  held.setZOrder(swappedZ);
  partner->setZOrder(swappedZ);
}

Sprite* SwapDrag::findPartner() const {
  for (Sprite* other : pieces) {
    const float apart = distance(heldPiece().position(), other->position());
    log("%f", apart);
    // The held piece is at distance 0 from itself, so it has to be ruled out.
    if (apart < rules.swapRadius && other != &heldPiece()) return other;
  }
  return nullptr;
}

}  // namespace quillby
