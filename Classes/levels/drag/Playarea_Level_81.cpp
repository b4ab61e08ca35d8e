#include <array>
#include <bitset>

#include "Classes/levels/drag/DragLevel.h"
#include "engine/Services.h"
#include "engine/core/Random.h"

namespace quillby {
namespace {

constexpr int hankyCount = 8;

constexpr std::array<Point, hankyCount> cellPoints{
    {{181, 184}, {425, 184}, {655, 184}, {883, 184}, {181, 384}, {425, 384}, {655, 384}, {883, 384}}};

/// Each row gives the cell of every hanky. Hankies 1 and 2 are twins, then 3 and 4, and so on.
constexpr std::array<std::array<int, hankyCount>, 4> HankyPlacementTable{
    {{1, 2, 4, 5, 3, 7, 6, 8}, {1, 4, 3, 2, 5, 8, 7, 6}, {2, 3, 4, 1, 6, 8, 7, 5}, {3, 2, 1, 4, 7, 6, 5, 8}}};

constexpr int kindOf(int hanky) { return (hanky + 1) / 2; }
constexpr int twinOf(int hanky) { return hanky % 2 == 1 ? hanky + 1 : hanky - 1; }

/// Four pairs of hankies. One that is moved must meet its twin before it is let go.
class Playarea_Level_81 final : public DragLevel {
  FrameDef frame() const override {
    return {.question = Caption{"Match the hankies.", {536, 625}}, .logsTouchEndFirst = true};
  }

  void Create_PlayArea() override {
    addPicture({"L81_Advice.png", {536, 540}});
    const auto& pieceCells = HankyPlacementTable[engine::randomSource().next() & 3];
    for (const int cell : pieceCells) {
      const Point at = cellPoints[cell - 1];
      pieces.add(addPicture({numbered("L81_Hankies-%d.png", kindOf(pieces.size() + 1)), at}));
      hankyCovers.add(hiddenHitBox(at));
    }
    // The second copies are drawn after all the first.
    for (int k = 2; k <= hankyCount; k += 2) {
      for (Sprite* sprite : withCover(k)) sprite->setZOrder(0);
    }
  }

  std::array<Sprite*, 2> withCover(int k) const { return {&pieces[k], &hankyCovers[k]}; }

  void putHeldAt(Point at) {
    for (Sprite* sprite : withCover(selectedPiece)) sprite->setPosition(at);
  }

  void onPress() override { pickPiece({.skipsMoving = true}); }

  void onDrag() override {
    pieceMoved.set(selectedPiece - 1);
    putHeldAt(touchLocation);
    heldPiece().setZOrder(20);
    const int twin = twinOf(selectedPiece);
    if (!hankyCovers[selectedPiece].boundingBox().intersects(hankyCovers[twin].boundingBox())) return;
    spinAway(selectedPiece);
    spinAway(twin);
    pairMatched.set(kindOf(selectedPiece) - 1);
    letGo();
    if (pairMatched.all()) succeedAfter(0.2);
  }

  void spinAway(int k) {
    for (Sprite* sprite : withCover(k)) {
      sprite->run(
          action::sequence(action::rotateBy(0.2, 360), action::hide(), action::moveTo(0, {100000, 100000})));
    }
  }

  void onDrop() override {
    putHeldAt(homePoint);
    if (pieceMoved[selectedPiece - 1]) showFailure();
  }

  /// The player did not let go, so the move is forgotten.
  void onDragCancelled() override {
    putHeldAt(homePoint);
    pieceMoved.reset(selectedPiece - 1);
  }

  Numbered<Sprite> hankyCovers;
  std::bitset<hankyCount> pieceMoved;
  std::bitset<hankyCount / 2> pairMatched;
};

REGISTER_LEVEL(Playarea_Level_81);

}  // namespace
}  // namespace quillby
