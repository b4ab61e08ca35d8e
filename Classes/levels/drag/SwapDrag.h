#pragma once

#include <span>

#include "Classes/levels/drag/DragLevel.h"

namespace quillby {

/// Every slot holds one piece, and a piece dropped on another changes places with it.
/// Slot k is the right place for piece k, and for any other piece of the same kind.
class SwapDrag : public DragLevel {
 protected:
  struct Rules {
    std::span<const Point> slotPoints;
    std::vector<int> kinds;  ///< Of each piece. Pieces of one kind look alike.
    float swapRadius = 80;
    const char* swapSound = nullptr;
  };

  explicit SwapDrag(Rules own) : rules(std::move(own)) {}

  void onPress() override;

  /// Sets the pieces with these numbers on the slots, in slot order.
  void layOut(const std::vector<int>& order);

  int rightlyPlaced() const;
  bool isSolved() const { return rightlyPlaced() == pieces.size(); }
  void logRightlyPlaced() const { log("jjj==%d", rightlyPlaced()); }

 private:
  void onDrop() final;

  /// The lowest-numbered other piece within reach of the held one, if there is any.
  Sprite* findPartner() const;

  Rules rules;
};

}  // namespace quillby
