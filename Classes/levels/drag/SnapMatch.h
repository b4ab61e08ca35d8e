#pragma once

#include "Classes/levels/drag/DragLevel.h"

namespace quillby {

/// Each piece has a target of its own and snaps onto it while still held; let go elsewhere, it springs back.
/// The level is solved when the finger lifts with every piece in place.
class SnapMatch : public DragLevel {
 protected:
  /// Whether the held piece is near enough to its target.
  virtual bool reaches(const Sprite& piece, const Sprite& target) const = 0;

  /// Greets a piece that now stands on its target.
  virtual void didSnap(Sprite& piece, Sprite& target) = 0;

  /// The last look of the board, before the fireworks.
  virtual void showSolved() {}

  void onDrop() override;

  Numbered<Sprite> targets;

 private:
  void onPress() final;
  bool canPick(int piece) const final;
  void onDrag() final;
  void onLift() final;
};

}  // namespace quillby
