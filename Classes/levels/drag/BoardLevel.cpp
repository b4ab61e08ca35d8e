#include "Classes/levels/drag/BoardLevel.h"

#include <algorithm>

namespace quillby {

Numbered<Sprite> BoardLevel::addAtHome(const std::string& pattern, int z) {
  return addNumbered(pattern, {board.homePoints.begin(), board.homePoints.end()}, z);
}

void BoardLevel::put(int piece, Point place) {
  places[piece - 1] = place;
  pieces[piece].stopAllActions();
  pieces[piece].setPosition(place);
}

void BoardLevel::send(int piece, Point place, Seconds duration, Ease ease) {
  places[piece - 1] = place;
  glide(pieces[piece], place, duration, ease);
}

int BoardLevel::cellAt(Point point) const {
  for (int cell = 1; cell <= cellCount(); ++cell) {
    if (cellPoint(cell) == point) return cell;
  }
  return 0;
}

int BoardLevel::tenantOf(int cell) const {
  for (int k = 1; k <= pieces.size(); ++k) {
    if (k != selectedPiece && placeOf(k) == cellPoint(cell)) return k;
  }
  return 0;
}

int BoardLevel::correctCount() const {
  const auto isCorrect = [this](const Cell& cell) {
    return standsOn(pieces[cell.piece], cell) || (cell.twin != 0 && standsOn(pieces[cell.twin], cell));
  };
  return static_cast<int>(std::ranges::count_if(board.cells, isCorrect));
}

bool BoardLevel::standsOn(const Node& node, const Cell& cell) const {
  return fuzzyEqual(node.position(), cell.at, board.tolerance);
}

}  // namespace quillby
