/*
 * Drags four octopuses onto their shadows, and tells what is placed from positions alone. An
 * octopus whose box covers its shadow's position glides there during the drag, without waiting for
 * the finger to lift; one dropped elsewhere glides home. isOnSpot then bars a placed one from
 * being picked, and check_final polls the same test until all four pass.
 */
#include <array>

#include "Classes/levels/drag/DragLevel.h"

namespace quillby {
namespace {

struct Octopus {
  Point home;
  Point spot;  ///< Where its shadow lies.
};

// Octopus 1 starts at x 182 and its shadow lies at x 415, below octopus 2. Octopus 3 alone has its
// shadow straight below it, both at x 654.
constexpr std::array<Octopus, 4> octopuses{
    {{{182, 457}, {415, 204}}, {{415, 457}, {893, 204}}, {{654, 457}, {654, 204}}, {{893, 457}, {182, 204}}}};

/// Four octopuses in four poses, and their shadows below.
class Playarea_Level_80 final : public DragLevel {
  FrameDef frame() const override {
    return {.question = Caption{"Drag the picture to its correct shadow.", {536, 625}},
            .logsTouchEndFirst = true};
  }

  void Create_PlayArea() override {
    addNumbered(
        "level80_Object-background.png",
        {{170, 450}, {410, 450}, {650, 450}, {890, 450}, {170, 200}, {410, 200}, {650, 200}, {890, 200}}, 1);
    for (const auto& [home, spot] : octopuses) {
      const int k = pieces.size() + 1;
      pieces.add(addPicture({numbered("level80_Octopas-%d.png", k), home, 1}));
      shadows.add(addPicture({numbered("level80_Octopas-%d_Shadow.png", k), spot, 1}));
    }
    schedule(&Playarea_Level_80::check_final);
  }

  bool isOnSpot(int k) const { return fuzzyEqual(pieces[k].position(), octopuses[k - 1].spot, 5); }

  void onPress() override { pickPiece({.skipsMoving = true}); }

  /// A touch never falls through one picture to a later one.
  bool canPick(int k) const override {
    for (int earlier = 1; earlier < k; ++earlier) {
      if (isTouched(pieces[earlier])) return false;
    }
    return !isOnSpot(k);
  }

  void onDrag() override {
    DragLevel::onDrag();
    Sprite& shadow = shadows[selectedPiece];
    if (!heldPiece().boundingBox().contains(shadow.position())) return;
    glide(heldPiece(), shadow.position(), 0.1, Ease::backInOut);
    // The shadow waits 0.1, as long as the glide takes, so that it does not vanish before the
    // octopus covers it.
    shadow.run(action::sequence(action::delay(0.1), action::call([&shadow] { offScreenPark(shadow); })));
    placementBurst(*this, shadow.position(), 10001);
    // If it were still held, the octopus would go home through onDrop when the finger lifts.
    letGo();
  }

  void onDrop() override { glide(heldPiece(), octopuses[selectedPiece - 1].home, 0.5, Ease::backInOut); }

  void check_final() {
    for (int k = 1; k <= pieces.size(); ++k) {
      if (!isOnSpot(k)) return;
    }
    succeed();
    unscheduleAll();
  }

  Numbered<Sprite> shadows;
};

REGISTER_LEVEL(Playarea_Level_80);

}  // namespace
}  // namespace quillby
