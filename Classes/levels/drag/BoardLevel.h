#pragma once

#include <span>

#include "Classes/levels/drag/Cell.h"
#include "Classes/levels/drag/DragLevel.h"

namespace quillby {

struct BoardDef {
  std::span<const Cell> cells;
  std::span<const Point> homePoints;  ///< Where each piece starts.
  float tolerance = 10;               ///< How far off a cell, on each axis, a piece still stands on it.
};

/// A level whose pieces are dropped into the cells of a board, which is then judged as a whole.
/// Cells are numbered from 1, like the pieces.
class BoardLevel : public DragLevel {
 protected:
  explicit BoardLevel(const BoardDef& layout) : board(layout) {}

  /// One sprite on each home point, named from `pattern`.
  Numbered<Sprite> addAtHome(const std::string& pattern, int z = 0);

  int cellCount() const { return static_cast<int>(board.cells.size()); }
  Point cellPoint(int cell) const { return board.cells[cell - 1].at; }
  Point homeOf(int piece) const { return board.homePoints[piece - 1]; }

  /// The cell that a node stands on, or 0.
  int cellUnder(const Node& node) const;

  /// How many cells hold a piece that belongs there.
  int correctCount() const;
  bool isSolved() const { return correctCount() == cellCount(); }

  /// Null in a level that judges by itself.
  Sprite* okButton = nullptr;

 private:
  bool standsOn(const Node& node, const Cell& cell) const;

  BoardDef board;
};

}  // namespace quillby
