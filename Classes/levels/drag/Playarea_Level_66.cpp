#include "Classes/levels/drag/DragToAnswer.h"
#include "Classes/levels/drag/Level66Layout.h"

namespace quillby {
namespace {

using namespace level66;

/// Choice 4 stands far off the screen, which leaves seven to choose from.
constexpr std::array<Point, 8> homePoints{
    {{79, 479}, {234, 479}, {79, 300}, {2340, 300}, {808, 479}, {947, 479}, {808, 300}, {947, 300}}};
constexpr Rect dropCell{367, 319, 50, 50};

/// The block that shows an animal's head is missing from a picture of nine. Whose head is it?
class Playarea_Level_66 final : public DragToAnswer {
 public:
  Playarea_Level_66() : DragToAnswer({.right = rightChoice, .pick = {.lastHitWins = true}, .draggedZ = 2}) {}

 private:
  FrameDef frame() const override {
    return {.question = Caption{"Drag the correct block to solve \n the game.", {556, 675}},
            .logsTouchEndFirst = true};
  }

  void Create_PlayArea() override {
    addPicture({"level66_Main-Puzzle-Backgrround.png", backdropCentre});
    addNumbered("level66_Block %d.png", {blockPoints.begin(), blockPoints.end()}, 1);
    for (const Point at : homePoints) {
      const int k = pieces.size() + 1;
      addPicture({"level66_Penal-Block-background.png", at, 1});
      pieces.add(addPicture({numbered("level66_Penal-Block-%d.png", k), at, 1})).setTag(k);
    }
  }

  bool hasArrived() const override { return heldPiece().boundingBox().intersects(dropCell); }
  void land() override { glideTo(emptyCell); }
  void onDrop() override { glideTo(homePoints[selectedPiece - 1]); }

  void glideTo(Point target) { glide(heldPiece(), target, 0.5, Ease::backInOut); }
};

REGISTER_LEVEL(Playarea_Level_66);

}  // namespace
}  // namespace quillby
