#include "Classes/levels/drag/MarkedBoard.h"

namespace quillby {

void MarkedBoard::onDrop() {
  const int vacatedCell = cellAt(placeOf(selectedPiece));
  if (const int cell = freeCellMet(); cell != 0) {
    put(selectedPiece, cellPoint(cell));
    offScreenPark(cellMarks[cell], markPark);
    didPlace();
  } else {
    sendHome();
  }
  // Only now, so that a tap on a placed piece takes it off the board.
  if (vacatedCell != 0) cellMarks[vacatedCell].setPosition(cellPoint(vacatedCell));
}

int MarkedBoard::freeCellMet() const {
  for (int cell = 1; cell <= cellCount(); ++cell) {
    const Sprite& mark = cellMarks[cell];
    // A parked piece may lie on a parked mark, and must not take it for a free cell.
    if (mark.position() != markPark && heldPiece().boundingBox().intersects(mark.boundingBox())) return cell;
  }
  return 0;
}

}  // namespace quillby
