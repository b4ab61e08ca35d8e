/*
 * Keeps two sprites for each of the six pieces: a small copy in the tray and a full-sized one that
 * is dragged. onPress accepts a touch on either, onDrag hides the copy, didPlace parks it, and
 * sendHome brings it back and parks the large one. The order is judged when okButton is touched,
 * not when the last piece lands.
 */
#include "Classes/levels/drag/Level88Layout.h"
#include "Classes/levels/drag/MarkedBoard.h"

namespace quillby {
namespace {

// Besides being out of view, this point marks a tray copy whose piece has been placed: onDrag
// compares with it exactly.
constexpr Point parked{10000, 10000};
constexpr Point notYetDragged{100000, 100000};
constexpr int trayZ = 1;
constexpr int boardZ = 10;

/// A picture cut in six. Each piece waits as a small copy, and comes to full size as it is dragged.
class Playarea_Level_88 final : public MarkedBoard {
 public:
  Playarea_Level_88() : MarkedBoard({level88::cells, level88::homePoints}, parked) {}

 private:
  FrameDef frame() const override {
    return {.question = Caption{"Place the picture in correct \n order and tap ok.", {520, 685}, 32},
            .logsTouchEndFirst = true};
  }

  void Create_PlayArea() override {
    okButton = &addPicture({picture::okButton, {970, 497}});
    okButton->setScale(0.8F);
    addPicture({"L88_Picture-Frame.png", level88::boardAt});
    for (const Cell& cell : level88::cells) cellMarks.add(hiddenHitBox(cell.at));
    for (int k = 1; k <= cellCount(); ++k) {
      trayPieces.add(addPicture({numbered("L88_p%d.png", k), homeOf(k), trayZ}));
      pieces.add(addPicture({numbered("L88_U%d.png", k), notYetDragged, trayZ}));
    }
  }

  void onPress() override {
    if (isTouched(*okButton)) judge();
    for (int k = 1; k <= pieces.size(); ++k) {
      // There is no early exit, so where pieces overlap the highest number wins. Piece and copy
      // are both tested because either may be the one in view.
      if (isTouched(trayPieces[k]) || isTouched(pieces[k])) selectedPiece = k;
    }
  }

  void judge() {
    if (isSolved()) return succeed();
    stopTimer();
    setTouchEnabled(false);
    showFailure();
  }

  void onDrag() override {
    if (heldTrayPiece().position() != parked) {
      log("%d", selectedPiece);
      heldTrayPiece().setVisible(false);
    }
    heldPiece().setZOrder(boardZ);
    MarkedBoard::onDrag();
  }

  void didPlace() override { offScreenPark(heldTrayPiece(), parked); }

  void sendHome() override {
    heldPiece().setZOrder(trayZ);
    put(selectedPiece, parked);
    // didPlace may have parked the copy and onDrag may have hidden it, so both its place and its
    // visibility are restored.
    heldTrayPiece().setPosition(homeOf(selectedPiece));
    heldTrayPiece().setVisible(true);
  }

  void onLift() override { log("%f %f", cellMarks[5].position().x, cellMarks[5].position().y); }

  Sprite& heldTrayPiece() const { return trayPieces[selectedPiece]; }

  Numbered<Sprite> trayPieces;
};

REGISTER_LEVEL(Playarea_Level_88);

}  // namespace
}  // namespace quillby
