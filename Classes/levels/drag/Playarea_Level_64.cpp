/*
 * Sets up a board of sums whose free cells show dotted marks, with the marked-board rules handling
 * drops. A press on OK judges the board at once, and a block that meets no free cell glides to its
 * own home.
 */
#include "Classes/levels/drag/Level64Layout.h"
#include "Classes/levels/drag/MarkedBoard.h"

namespace quillby {
namespace {

/// A blackboard of additions, across and down, with five numbers missing.
class Playarea_Level_64 final : public MarkedBoard {
 public:
  Playarea_Level_64() : MarkedBoard({level64::cells, level64::homePoints}, {100000, 10000}) {}

 private:
  FrameDef frame() const override {
    return {.question = Caption{"Drag the correct block to solve \n the number game and tap ok.", {546, 680}},
            .logsTouchEndFirst = true};
  }

  void Create_PlayArea() override {
    addPicture({"level64_Puzzle-frame.png", level64::boardAt});
    okButton = &addPicture({"Level24_main_OK_Button.png", {845, 455}});
    for (const Cell& cell : level64::cells) {
      // Added in the order of the cells, because the board finds the mark of a cell by the cell's
      // number.
      cellMarks.add(addPicture({"level64_Dotted-line.png", cell.at, 1}));
    }
    addPicture({"level64_Penal.png", level64::trayAt});
    pieces = addAtHome("level64_Block-%d.png", 1);
  }

  void onPress() override {
    // Judged before picking, so the result rests on the board as it stood before this press.
    if (isTouched(*okButton)) judge();
    pickPiece({.sound = sound::blockTap, .lastHitWins = true});
  }

  void judge() {
    playEffect(sound::blockTap);
    if (isSolved()) return succeed();
    showFailure();
  }

  void sendHome() override { send(selectedPiece, homeOf(selectedPiece), 0.5, Ease::backInOut); }
};

REGISTER_LEVEL(Playarea_Level_64);

}  // namespace
}  // namespace quillby
