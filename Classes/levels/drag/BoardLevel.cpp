#include "Classes/levels/drag/BoardLevel.h"

#include <algorithm>

namespace quillby {

Numbered<Sprite> BoardLevel::addAtHome(const std::string& pattern, int z) {
  return addNumbered(pattern, {board.homePoints.begin(), board.homePoints.end()}, z);
}

int BoardLevel::cellUnder(const Node& node) const {
  for (int cell = 1; cell <= cellCount(); ++cell) {
    if (standsOn(node, board.cells[cell - 1])) return cell;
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
