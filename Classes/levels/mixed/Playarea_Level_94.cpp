/*
 * Shows a furnished room until OK is tapped, then turns its objects transparent and puts matching
 * pieces on a side panel to be dragged back. Piece k and object k belong together, and their
 * layout points sit at index k - 1, so the picked piece's number gives both its target and its way
 * home. A drop counts when the piece's box contains the object's position, and the last piece to
 * be placed wins the level.
 */
#include "Classes/levels/drag/DragLevel.h"
#include "Classes/levels/mixed/Level94Layout.h"

namespace quillby {
namespace {

using namespace level94;

/// Memorise a bedroom, then drag its six things from a panel back to where they were.
class Playarea_Level_94 final : public DragLevel {
  FrameDef frame() const override {
    return {.question = Caption{"Memorize the picture and tap OK.", {555, 685}, 35},
            .hintButtonParkedAt = Point{166000, 705}};
  }

  void Create_PlayArea() override {
    addPictures({{"level94_Background-Frame.png", roomAt}, {"level94_Background.png", roomAt}});
    sidePanel = &addPicture({"level94_Penal.png", panelAt});
    offScreenPark(*sidePanel, {889000, panelAt.y});
    okButton = &addPicture({picture::okButton, {677, 174}});
    for (int k = 1; k <= thingCount; ++k) {
      pieces.add(addPicture({numbered("level94_Penal-Object-%d.png", k), panelPoints[k - 1]}))
          .setVisible(false);
      roomObjects.add(addPicture({numbered("level94_Use Object-%d.png", k), roomPoints[k - 1]}));
    }
    roomObjects[2].setZOrder(1);
  }

  void onPress() override {
    if (isTouched(*okButton)) emptyTheRoom();
    pickPiece({.lastHitWins = true, .skipsMoving = true});
  }

  /// Pieces are hidden before OK, and again once they are placed.
  bool canPick(int piece) const override { return pieces[piece].isVisible(); }

  void emptyTheRoom() {
    sidePanel->setPosition(panelAt);
    questionLabel->setText("Now put the things back  \n at their respective places.");
    questionLabel->setFontSize(40);
    unparkHintButton();
    // Moved away as well as hidden, so that no later press finds it. A second run of this method
    // would bring placed pieces back and blank the objects again.
    offScreenPark(*okButton, {1000000, 1000000});
    okButton->setVisible(false);
    for (Sprite* piece : pieces) {
      piece->setZOrder(5);
      piece->setVisible(true);
    }
    // Transparent rather than hidden, because onDrop brings an object back with a fade, which
    // would not show on a hidden sprite.
    for (Sprite* object : roomObjects) object->setOpacity(0);
  }

  void onDrop() override {
    Sprite& piece = heldPiece();
    Sprite& object = roomObjects[selectedPiece];
    if (!piece.boundingBox().contains(object.position())) {
      glide(piece, panelPoints[selectedPiece - 1], 0.2);
      return;
    }
    piece.setZOrder(1);
    // Once hidden, the piece fails canPick, so it cannot be dropped again and counted twice.
    piece.run(action::hide());
    object.run(action::fadeIn(0.2));
    placementBurst(*this, object.position(), 10001);
    if (++placedCount == thingCount) succeed();
  }

  Sprite* sidePanel = nullptr;
  Sprite* okButton = nullptr;
  Numbered<Sprite> roomObjects;
  int placedCount = 0;
};

REGISTER_LEVEL(Playarea_Level_94);

}  // namespace
}  // namespace quillby
