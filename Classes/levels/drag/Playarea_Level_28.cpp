/*
 * Drags punched-out shapes from a panel into the holes of a picture. A small probe at the finger,
 * not the shape's own outline, is tested against a mark in the matching hole. A hit fixes the
 * shape at once, without waiting for the finger to lift, and the last one placed wins.
 */
#include <bitset>

#include "Classes/levels/drag/DragLevel.h"
#include "Classes/levels/drag/Level28Layout.h"

namespace quillby {
namespace {

/// Seven shapes have been punched out of a picture, and wait on a panel above it.
class Playarea_Level_28 final : public DragLevel {
  static constexpr int restingZ = 10;

  FrameDef frame() const override {
    return {.question = Caption{"Place the missing parts to \n their proper places.", {536, 675}}};
  }

  void Create_PlayArea() override {
    addPictures({{"L28_Frame Background.png", level28::pictureAt},
                 {"L28_Frame.png", level28::pictureAt},
                 {"L28_Cutted-Image.png", level28::pictureAt},
                 {"L27_Penal.png", {511, 517}}});
    Point home{225, 519};
    // The three lists grow together, so a part, its probe and its mark share one number. Homes are
    // 95 apart: part 1 at x 225, part 2 at 320, part 3 at 415.
    for (const Point hole : level28::holes) {
      fingerProbes.add(hiddenHitBox());
      pieces.add(addPicture({numbered("L27_P%d.png", pieces.size() + 1), home}));
      targetMarks.add(hiddenHitBox(hole));
      home.x += 95;
    }
  }

  void onPress() override { pickPiece(); }
  // Parts count from 1 and flags from 0, hence the minus one. A placed part cannot be picked
  // again.
  bool canPick(int part) const override { return !placedFlags[part - 1]; }

  void onDrag() override {
    DragLevel::onDrag();
    heldPiece().setZOrder(50);
    Sprite& probe = fingerProbes[selectedPiece];
    const Sprite& mark = targetMarks[selectedPiece];
    probe.setPosition(touchLocation);
    if (probe.boundingBox().intersects(mark.boundingBox())) flyInto(mark.position());
  }

  void flyInto(Point hole) {
    placedFlags.set(selectedPiece - 1);
    heldPiece().setZOrder(restingZ);
    glide(heldPiece(), hole, 0.2);
    answerSpin(heldPiece(), 0.2);
    // What needs the held piece comes before this call, and the steps after it use the hole's
    // point instead.
    letGo();
    playEffect(sound::joint);
    placementBurst(*this, hole, 1001);
    if (!placedFlags.all()) return;
    log("Game Complete");
    succeed();
  }

  void onDrop() override {
    heldPiece().setZOrder(restingZ);
    heldPiece().setPosition(homePoint);
  }

  Numbered<Sprite> fingerProbes;
  Numbered<Sprite> targetMarks;
  std::bitset<level28::holes.size()> placedFlags;
};

REGISTER_LEVEL(Playarea_Level_28);

}  // namespace
}  // namespace quillby
