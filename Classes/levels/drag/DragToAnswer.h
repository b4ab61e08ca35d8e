#pragma once

#include "Classes/levels/drag/DragLevel.h"

namespace quillby {

/// Several candidates and one place. The first to get there decides the level, while the finger still moves.
/// A level's onDrop sends home a candidate that was let go on the way.
class DragToAnswer : public DragLevel {
 protected:
  struct Rules {
    int right = 1;
    PickRule pick;
    std::optional<int> draggedZ;  ///< The z-order that a candidate takes once it moves.
  };

  explicit DragToAnswer(const Rules& own) : rules(own) {}

  /// Whether the held candidate has reached the place.
  virtual bool hasArrived() const = 0;

  /// Puts the held candidate in the place, be it right or wrong.
  virtual void land() = 0;

  // What follows the landing.
  virtual void answerRight() { succeed(); }
  virtual void answerWrong() { delayedFailure(Failure::timeUpRescheduled); }

  void onDrag() override;

 private:
  void onPress() final { pickPiece(rules.pick); }

  Rules rules;
};

}  // namespace quillby
