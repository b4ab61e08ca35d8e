/*
 * Sets up a number puzzle on top of the ousting rules, with an OK button to judge it. A press
 * tries the blocks before the button, and the remaining overrides write to the log.
 */
#include "Classes/levels/drag/Level53Layout.h"
#include "Classes/levels/drag/OustingBoard.h"

namespace quillby {
namespace {

/// Three sums across and three down, with five numbers missing and eight to choose from.
class Playarea_Level_53 final : public OustingBoard {
 public:
  Playarea_Level_53() : OustingBoard(level53::cells, level53::homePoints) {}

 private:
  FrameDef frame() const override {
    return {.question = Caption{"Drag the correct block to solve \n the number game and tap ok.", {536, 675}},
            .timerFrameZ = 10};
  }

  void Create_PlayArea() override {
    addPictures({{"Level53_Main-Frame.png", level53::boardAt}, {"Level53_Penal.png", level53::trayAt}});
    pieces = addAtHome("Level53_Block-%d.png");
    // Counts the blocks, which therefore have to be added first. All the targets use the picture
    // of block 1.
    addHiddenTargets("Level53_Block-1.png", pieces.size());
    okButton = &addPicture({picture::okButton, {822, 431}});
  }

  bool picksBeforeOk() const override { return true; }

  // Runs once for each target tried, so a drop that fills cell 3 logs the piece three times.
  void willTryTarget() override { log("%d", selectedPiece); }
  void willFail() override { log("Game Failed"); }

  void onLift() override {
    for (const Sprite* block : pieces) {
      log("Shape %d Posx=%f Posy=%f", block->tag(), block->position().x, block->position().y);
    }
  }
};

REGISTER_LEVEL(Playarea_Level_53);

}  // namespace
}  // namespace quillby
