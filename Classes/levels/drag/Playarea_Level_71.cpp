#include "Classes/levels/drag/BoardLevel.h"
#include "Classes/levels/drag/Level71Layout.h"

namespace quillby {
namespace {

using level71::side;

constexpr int movableTiles = side * side - side;
constexpr int restingZ = 1;
constexpr int heldZ = 5;

int rowOf(int tile) { return (tile - 1) / side; }
int columnOf(int tile) { return (tile - 1) % side; }
bool isLetterAllowToMove(int row, int column) { return row != column; }

/// A square of four words that read the same across and down. Only its diagonal is given.
class Playarea_Level_71 final : public BoardLevel {
 public:
  Playarea_Level_71() : BoardLevel({level71::cells, level71::homePoints}) {}

 private:
  FrameDef frame() const override {
    return {.question = Caption{"Using the letters AAEEIIMMPPTT \n complete this grid.", {556, 650}},
            .logsTouchEndFirst = true};
  }

  void Create_PlayArea() override {
    addPicture({"level71_Grid.png", level71::boardAt});
    // The blank tile gives each sprite its size, and keeps it when the letter takes its place.
    pieces = addAtHome("level71_Extra Letters_10.png");
    for (Sprite* tile : pieces) {
      tile->setPicture(numbered("level71_Extra Letters_%d.png", level71::pictures[tile->tag() - 1]));
    }
    schedule(&Playarea_Level_71::update);
  }

  bool canPick(int tile) const override { return isLetterAllowToMove(rowOf(tile), columnOf(tile)); }
  void onPress() override { pickPiece({.skipsMoving = true, .raiseTo = heldZ}); }

  void onDrop() override {
    const bool pickedInGrid = isLocationInGrid(homePoint);
    const std::optional<Point> cell = freeCellCovered();
    if (pickedInGrid) --placedCount;
    if (cell) ++placedCount;
    heldPiece().setZOrder(restingZ);
    send(selectedPiece, cell.value_or(homeOf(selectedPiece)), 0.2);
  }

  bool isLocationInGrid(Point restingPoint) const { return cellAt(restingPoint) != 0; }

  std::optional<Point> freeCellCovered() const {
    for (int cell = 1; cell <= cellCount(); ++cell) {
      const Point at = cellPoint(cell);
      if (heldPiece().boundingBox().contains(at) && isBlockEmpty() && !cellTaken(cell)) return at;
    }
    return std::nullopt;
  }

  /// Whether the held tile is clear of every other one.
  bool isBlockEmpty() const {
    for (int k = 1; k <= pieces.size(); ++k) {
      if (k == selectedPiece) {
        log("continue");
      } else if (fuzzyEqual(pieces[k].position(), heldPiece().position(), pieces[k].size().width / 2)) {
        log("index %d %d", rowOf(k), columnOf(k));
        return false;
      }
    }
    return true;
  }

  /// The count keeps the last tile from winning while it is still in the hand.
  bool isPuzzleComplete() const { return placedCount == movableTiles && isSolved(); }

  void update() {
    if (!isPuzzleComplete()) return;
    unschedule(&Playarea_Level_71::update);
    succeed();
  }

  int placedCount = 0;
};

REGISTER_LEVEL(Playarea_Level_71);

}  // namespace
}  // namespace quillby
