/*
 * Lets a small panel picture stand for a full-sized jigsaw piece. onPress picks from the panel,
 * onDrag hides that picture and moves the piece of the same number with the finger, and place
 * fixes it once the finger's probe meets its mark. placedFlags holds what is done: it keeps placed
 * pieces from being carried again and decides the win.
 */
#include <bitset>

#include "Classes/levels/drag/DragLevel.h"
#include "Classes/levels/drag/Level82Layout.h"

namespace quillby {
namespace {

/// Half a jigsaw is done. The finger picks a small picture on the panel, and carries the full-sized piece.
class Playarea_Level_82 final : public DragLevel {
  FrameDef frame() const override {
    return {.question = Caption{"Complete the jigsaw puzzle.", {536, 675}}, .logsTouchMoves = true};
  }

  void Create_PlayArea() override {
    addPictures({{"Level82_Jigshow-Borde.png", {360003, 366}, 1},
                 {"L82_Puzzle-Frame.png", level82::frameAt},
                 {"L82_Penal.png", level82::panelAt}});
    for (const level82::Piece& piece : level82::jigsaw) {
      const int k = pieces.size() + 1;
      Sprite& framePiece = framePieces.add(addPicture({numbered("L82_Part %d_Use.png", k), piece.place}));
      if (piece.isMissing()) offScreenPark(framePiece, {piece.place.x * 10, piece.place.y});
      pieces.add(addPicture({numbered("L82_Cutted Part %d_Penal.png", k), piece.onPanel}));
      targetMarks.add(hiddenHitBox(piece.place));
      // Pieces that are not missing start as placed, so all() waits just for the missing ones.
      // Piece k owns bit k - 1.
      placedFlags[k - 1] = !piece.isMissing();
    }
    fingerProbe = &hiddenHitBox();
  }

  /// The empty panel place of a placed piece still clicks, but gives nothing to carry.
  void onPress() override {
    // pickPiece must come first, since it settles the selectedPiece that indexes the flags.
    if (pickPiece({.lastHitWins = true}) && placedFlags[selectedPiece - 1]) letGo();
  }

  void onDrag() override {
    Sprite& framePiece = framePieces[selectedPiece];
    const Sprite& mark = targetMarks[selectedPiece];
    heldPiece().setVisible(false);
    framePiece.setZOrder(10);
    framePiece.setPosition(touchLocation);
    fingerProbe->setPosition(touchLocation);
    // The probe at the finger is tested, not the piece's own box, so a piece whose edge overlaps
    // the mark is not placed by that alone.
    if (fingerProbe->boundingBox().intersects(mark.boundingBox())) place(framePiece, mark.position());
  }

  void place(Sprite& framePiece, Point at) {
    playEffect(sound::put);
    framePiece.setPosition(at);
    placedFlags.set(selectedPiece - 1);
    placementBurst(*this, at, 10001);
    // Ends the hold before the finger lifts, or onDrop would park the piece that was just placed.
    letGo();
    if (placedFlags.all()) succeed();
  }

  void onDrop() override {
    heldPiece().setVisible(true);
    framePieces[selectedPiece].setZOrder(1);
    offScreenPark(framePieces[selectedPiece], {100000, 100000});
  }

  Numbered<Sprite> framePieces;
  Numbered<Sprite> targetMarks;
  Sprite* fingerProbe = nullptr;
  std::bitset<level82::jigsaw.size()> placedFlags;
};

REGISTER_LEVEL(Playarea_Level_82);

}  // namespace
}  // namespace quillby
