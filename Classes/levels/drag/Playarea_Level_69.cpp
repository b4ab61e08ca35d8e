#include "Classes/levels/drag/BoardLevel.h"
#include "Classes/levels/drag/Level69Layout.h"

namespace quillby {
namespace {

constexpr int restingZ = 1;
constexpr int heldZ = 5;

/// For each cell, the rectangle that a dropped tile must meet.
constexpr std::array<Rect, 9> MouseBoardCellTable{{{391, 580, 50, 50},
                                                   {498, 585, 50, 50},
                                                   {606, 587, 50, 50},
                                                   {393, 479, 50, 50},
                                                   {498, 477, 50, 50},
                                                   {603, 478, 50, 50},
                                                   {392, 372, 50, 50},
                                                   {497, 372, 50, 50},
                                                   {604, 374, 50, 50}}};

/// Nine tiles make a path from the cat to the mouse. The level is won as soon as they all lie right.
class Playarea_Level_69 final : public BoardLevel {
 public:
  Playarea_Level_69() : BoardLevel({level69::cells, level69::homePoints}) {}

 private:
  FrameDef frame() const override {
    return {.question = Caption{"Catch the mouse.", {546, 705}, 35}, .logsTouchEndFirst = true};
  }

  void Create_PlayArea() override {
    addPictures({{"level69_Empty-block.png", level69::boardAt},
                 {"level69_Cat.png", level69::catAt},
                 {"level69_Mouse.png", level69::mouseAt}});
    pieces = addAtHome("level69_Block-%d.png", restingZ);
    schedule(&Playarea_Level_69::check_final);
  }

  void onPress() override { pickPiece({.lastHitWins = true}); }

  /// Once the last tile is on its way to its cell, the level is won: nothing may undo it, not even the clock.
  bool canPick(int /*tile*/) const override { return !isSolvedOnArrival(); }

  void onDrag() override {
    BoardLevel::onDrag();
    heldPiece().setZOrder(heldZ);
  }

  void onDrop() override {
    heldPiece().setZOrder(restingZ);
    log("%d", selectedPiece);
    send(selectedPiece, freeCellMet().value_or(homeOf(selectedPiece)), 0.5, Ease::backInOut);
    if (isSolvedOnArrival()) cancelTimeOut();
  }

  /// The first cell that the held tile meets, unless that one is taken.
  std::optional<Point> freeCellMet() const {
    for (int cell = 1; cell <= cellCount(); ++cell) {
      if (!heldPiece().boundingBox().intersects(MouseBoardCellTable[cell - 1])) continue;
      if (cellTaken(cell)) break;
      return cellPoint(cell);
    }
    return std::nullopt;
  }

  void check_final() {
    if (!isSolved()) return;
    scheduleOnce(&LevelFrame::CompletionParticle, 0.5);
    unschedule(&Playarea_Level_69::check_final);
  }

  void CompletionParticle() override {
    setTouchEnabled(false);
    BoardLevel::CompletionParticle();
  }
};

REGISTER_LEVEL(Playarea_Level_69);

}  // namespace
}  // namespace quillby
