#pragma once

#include <span>
#include <vector>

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
///
/// Each piece has a place: the point that it stands on, is gliding to, or was lifted from. Who has a cell
/// goes by places, not by where the sprites happen to be, so that quick fingers cannot get two pieces into
/// one.
class BoardLevel : public DragLevel {
 protected:
  explicit BoardLevel(const BoardDef& layout)
      : board(layout), places(layout.homePoints.begin(), layout.homePoints.end()) {}

  /// One sprite on each home point, named from `pattern`.
  Numbered<Sprite> addAtHome(const std::string& pattern, int z = 0);

  int cellCount() const { return static_cast<int>(board.cells.size()); }
  Point cellPoint(int cell) const { return board.cells[cell - 1].at; }
  Point homeOf(int piece) const { return board.homePoints[piece - 1]; }

  Point placeOf(int piece) const { return places[piece - 1]; }

  /// Gives a piece a new place, and puts it there at once or lets it glide there.
  void put(int piece, Point place);
  void send(int piece, Point place, Seconds duration, Ease ease = Ease::linear);

  /// The cell at exactly this point, or 0.
  int cellAt(Point point) const;

  /// The piece, other than the held one, whose place is this cell, or 0.
  int tenantOf(int cell) const;
  bool cellTaken(int cell) const { return tenantOf(cell) != 0; }

  /// How many cells hold a piece that belongs there. One that is still on its way does not count.
  int correctCount() const;
  bool isSolved() const { return correctCount() == cellCount(); }

  /// Whether the board will be solved once every piece has come to its place.
  bool isSolvedOnArrival() const;

  /// Null in a level that judges by itself.
  Sprite* okButton = nullptr;

 private:
  bool standsOn(const Node& node, const Cell& cell) const;

  BoardDef board;
  std::vector<Point> places;
};

}  // namespace quillby
