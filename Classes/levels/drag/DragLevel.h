#pragma once

#include "Classes/frame/LevelFrame.h"

namespace quillby {

/// How a finger picks one of a level's pieces. They are tried in number order.
struct PickRule {
  const char* sound = sound::tap;  ///< Played for each piece picked. Null for none.
  bool lastHitWins = false;        ///< Tries all pieces and keeps the last, instead of stopping at the first.
  bool skipsMoving = false;        ///< Passes over a piece that runs an action.
  std::optional<int> raiseTo;      ///< The z-order that a picked piece takes.
};

/// The piece drag that every drag level builds on: one finger picks a piece, carries it and drops it.
/// The piece belongs to that finger. While it is held, other fingers do nothing to the puzzle.
class DragLevel : public LevelFrame {
 protected:
  // ---- What a level supplies

  /// A finger has landed while nothing is held: the place for pickPiece, and for an OK button.
  virtual void onPress() = 0;

  /// A level's own guard on pickPiece, beyond the rule.
  virtual bool canPick(int /*piece*/) const { return true; }

  /// The holding finger has moved. By default the piece's anchor goes under it, wherever it was grabbed.
  virtual void onDrag() { heldPiece().setPosition(touchLocation); }

  /// The holding finger has lifted. The piece is let go afterwards.
  virtual void onDrop() = 0;

  /// The holding finger is gone without a lift: the system took it, or an overlay opened. By default the
  /// piece is dropped back where it was picked up, so that nothing is placed and the level tidies up as after
  /// any drop.
  virtual void onDragCancelled();

  /// A finger has left and nothing is held any more, whether or not it dropped a piece.
  virtual void onLift() {}

  // ---- What a level may use

  /// Picks the piece under the finger, if any, and notes where it stood in homePoint.
  bool pickPiece(const PickRule& rule = {});

  Sprite& heldPiece() const { return pieces[selectedPiece]; }

  /// Ends the drag early, for a piece that has found its place: the rest of this touch moves nothing.
  void letGo() { selectedPiece = 0; }

  /// An invisible square whose box is a drop zone, or a probe that follows the finger.
  Sprite& hiddenHitBox(Point at = {});

  Numbered<Sprite> pieces;
  int selectedPiece = 0;  ///< The number of the held piece, or 0.
  Point homePoint;

 private:
  void puzzleTouchBegan(int finger) final;
  void puzzleTouchMoved(int finger) final;
  void puzzleTouchEnded(int finger) final;
  void puzzleTouchCancelled(int finger) final;
  void endTouch(int finger, void (DragLevel::*release)());

  int holdingFinger = 0;
  Point pickPoint;  ///< Where the holding finger landed.
};

/// Sends a piece to `target`, stopping whatever it was doing.
void glide(Node& piece, Point target, Seconds duration, Ease ease = Ease::linear);

}  // namespace quillby
