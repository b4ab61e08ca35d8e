/*
 * Sets up a board of missing shapes on top of the ousting rules, which do the dragging and the
 * judging. It supplies the cells, the homes, the pictures and the OK button, and logs each cell
 * that gets filled.
 */
#include "Classes/levels/drag/Level52Layout.h"
#include "Classes/levels/drag/OustingBoard.h"

namespace quillby {
namespace {

/// Five gaps in a square where each shape comes once in every row and column.
class Playarea_Level_52 final : public OustingBoard {
 public:
  Playarea_Level_52() : OustingBoard(level52::cells, level52::homePoints) {}

 private:
  FrameDef frame() const override {
    return {
        .question = Caption{"Move the missing shapes into the \n empty block and tap ok. Each shape should "
                            "appear \n exactly once in every row and every column.",
                            {536, 675},
                            25},
        .timerFrameZ = 10};
  }

  void Create_PlayArea() override {
    constexpr const char* shapePictures = "Level52_Object-%d.png";
    okButton = &addPicture({picture::okButton, {158, 372}});
    addPicture({"Level52_Object-Frame2.png", level52::boardAt});
    for (const int shape : level52::shapes) {
      // The size is read before the piece is added, so the first shape gets home 1, the second
      // home 2, and so on.
      pieces.add(addPicture({numbered(shapePictures, shape), homeOf(pieces.size() + 1)}));
    }
    addHiddenTargets(shapePictures, cellCount());
  }

  void didFill(int cell) override { log("i is %d", cell); }
};

REGISTER_LEVEL(Playarea_Level_52);

}  // namespace
}  // namespace quillby
