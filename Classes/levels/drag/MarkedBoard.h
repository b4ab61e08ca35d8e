#pragma once

#include "Classes/levels/drag/BoardLevel.h"

namespace quillby {

/// A board whose free cells each carry a mark. A dropped piece takes the first mark that it meets, and the
/// mark is parked for as long as the piece stays.
class MarkedBoard : public BoardLevel {
 protected:
  MarkedBoard(const BoardDef& layout, Point farAway) : BoardLevel(layout), markPark(farAway) {}

  /// The held piece has been set on a cell.
  virtual void didPlace() = 0;

  /// The held piece has met no free cell.
  virtual void sendHome() = 0;

  /// Notes the cell, if any, that the piece just picked is about to leave.
  void noteVacatedCell() { vacatedCell = cellUnder(heldPiece()); }

  Numbered<Sprite> cellMarks;

 private:
  void onDrop() final;
  int freeCellMet() const;

  Point markPark;
  int vacatedCell = 0;
};

}  // namespace quillby
