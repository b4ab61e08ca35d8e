#include "Classes/levels/drag/DragLevel.h"

namespace quillby {
namespace {

constexpr float thresholdX = 25;
constexpr float exitX = -250;

/// A giraffe is too tall for the cupboard and for the house. It can only hide off the screen.
class Playarea_Level_22 final : public DragLevel {
  FrameDef frame() const override {
    return {.question = Caption{"Hide the Giraffe.", {536, 675}, 60},
            .timerFrameZ = 20,
            .timerBarZ = 21,
            .levelPanelZ = 10,
            .logsTouchEndFirst = true};
  }

  void Create_PlayArea() override {
    pieces.add(addPicture({"Level22_main_Giraffe.png", {302, 216}, 3})).setAnchor({0.6F, 0.2F});
    addPictures({{"Level22_main_Cupboard.png", {816, 208}, 4},
                 {"Level22_main_House.png", {822, 509}, 4},
                 {"Level22_Advice.png", {545, 470}}});
  }

  void onPress() override { pickPiece(); }

  void onDrag() override {
    DragLevel::onDrag();
    if (touchLocation.x > thresholdX) return;
    glide(heldPiece(), {exitX, touchLocation.y}, 0.5, Ease::backInOut);
    letGo();
    succeed();
  }

  void onDrop() override { playEffect(sound::jump); }
};

REGISTER_LEVEL(Playarea_Level_22);

}  // namespace
}  // namespace quillby
