/*
 * Keeps each piece's place apart from its sprite: put() and send() record the place before the
 * sprite moves, and the queries go by one or the other. Pieces and cells are numbered from 1, so 0
 * can mean none.
 */
#include "Classes/levels/drag/BoardLevel.h"

#include <algorithm>

namespace quillby {
namespace {

/// Whether the piece that belongs in the cell, or its twin, passes `test`.
bool eitherPiece(const Cell& cell, const auto& test) {
  // Twin 0 means no twin and must be skipped: as a piece number it would index before the start of
  // places.
  return test(cell.piece) || (cell.twin != 0 && test(cell.twin));
}

}  // namespace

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
    // The held piece still has its old place, so it is left out and the cell it was lifted from
    // counts as free.
    if (k != selectedPiece && placeOf(k) == cellPoint(cell)) return k;
  }
  return 0;
}

// Goes by sprite positions: with a tolerance of 10, a piece 9 units off counts and one 11 off does
// not.
int BoardLevel::correctCount() const {
  const auto isCorrect = [this](const Cell& cell) {
    return eitherPiece(cell, [&](int piece) { return standsOn(pieces[piece], cell); });
  };
  return static_cast<int>(std::ranges::count_if(board.cells, isCorrect));
}

bool BoardLevel::isSolvedOnArrival() const {
  return std::ranges::all_of(board.cells, [this](const Cell& cell) {
    return eitherPiece(cell, [&](int piece) { return placeOf(piece) == cell.at; });
  });
}

bool BoardLevel::standsOn(const Node& node, const Cell& cell) const {
  return fuzzyEqual(node.position(), cell.at, board.tolerance);
}

}  // namespace quillby
