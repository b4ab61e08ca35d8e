#pragma once

#include "Classes/levels/drag/BoardLevel.h"

namespace quillby {

/// A board whose free cells each carry a mark. A dropped piece takes the first mark that it meets, and the
/// mark is parked for as long as the piece stays.
class MarkedBoard : public BoardLevel {
 protected:
  MarkedBoard(const BoardDef& layout, Point farAway) : BoardLevel(layout), markPark(farAway) {}

  /// The held piece has been set on a cell.
  virtual void didPlace() {}

  /// The held piece has met no free cell, and needs a place off the board.
  virtual void sendHome() = 0;

  Numbered<Sprite> cellMarks;

 private:
  void onDrop() final;
  int freeCellMet() const;

  Point markPark;
};

}  // namespace quillby
