/*
 * Pairs flowers with shadows by number: shadow k belongs to flower k, wherever the table puts it.
 * The level supplies the layout, the touch limit and the overlap test, and hands its drags and
 * drops on to DropMatch. The spin and the win hang on didMatch and didMatchAll.
 */
#include "Classes/levels/drag/DropMatch.h"
#include "Classes/levels/drag/Level77Layout.h"

namespace quillby {
namespace {

/// Fifteen flowers on the left, and their shadows in another order on the right.
class Playarea_Level_77 final : public DropMatch {
  FrameDef frame() const override {
    return {.question = Caption{"Drag the flower  to its correct shadow.", {562, 710}, 35}};
  }

  void Create_PlayArea() override {
    addPicture({"level77_Flower-Shadow-background.png", level77::shadowPanelAt});
    // The table gives shadow k its cell, while flower k takes cell k itself, so the two sides
    // differ in order.
    for (const int cell : level77::FlowerShadowTable) {
      const int k = pieces.size() + 1;
      shadows.add(addPicture({numbered("level77_Flower-%d_Shadow.png", k), level77::shadowCell(cell)}));
      addPicture({"level77_Flower-Background.png", level77::flowerCell(k)});
      addPiece("level77_Flower-%d.png", level77::flowerCell(k));
    }
  }

  void onPress() override { pickPiece({.skipsMoving = true}); }
  bool canPick(int /*flower*/) const override { return touchLocation.x < 460; }

  void onDrag() override {
    heldPiece().setZOrder(10);
    DropMatch::onDrag();
  }

  void onDrop() override {
    heldPiece().setZOrder(pieceZ);
    DropMatch::onDrop();
  }

  bool reaches(const Sprite& flower, const Sprite& shadow) const override {
    return flower.boundingBox().intersects(shadow.boundingBox());
  }

  void didMatch(Sprite& flower, const Sprite& /*shadow*/) override {
    // 720 degrees make two full turns, spread over glideTime.
    flower.run(action::rotateBy(glideTime, 720));
  }

  void didMatchAll() override { succeedAfter(0.5); }
};

REGISTER_LEVEL(Playarea_Level_77);

}  // namespace
}  // namespace quillby
