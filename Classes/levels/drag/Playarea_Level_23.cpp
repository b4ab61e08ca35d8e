#include "Classes/levels/drag/DragLevel.h"

namespace quillby {
namespace {

constexpr Point sceneCentre{536, 366};

/// A river lies between a dog and its dinner. The dog cannot move, but the river can.
class Playarea_Level_23 final : public DragLevel {
  FrameDef frame() const override {
    return {.question = Caption{"Help the dog to cross the river.", {556, 700}}, .logsTouchEndFirst = true};
  }

  void Create_PlayArea() override {
    addPictures({{"Level23_main_Frame-BG.png", sceneCentre},
                 {"Level23_main_Frame.png", sceneCentre},
                 {"Level23_main_Puzzle-Background.png", sceneCentre}});
    pieces.add(addPicture({"Level23_main_River.png", {593, 119}})).setAnchor({0.5F, 0.05F});
    addPictures({{"Level23_main_Dog-Food.png", {787, 285}}, {"Level23_main_Dog.png", {450, 242}}});
  }

  void onPress() override { pickPiece({.sound = sound::grab}); }

  void onDrag() override {
    if (fingerIsBetween(290, 780)) heldPiece().setPosition({touchLocation.x, homePoint.y});
  }

  void onDrop() override {
    if (fingerIsBetween(200, 300)) succeed();
  }

  /// Only a finger that lets go can win: one that is taken away puts the river back.
  void onDragCancelled() override { heldPiece().setPosition(homePoint); }

  bool fingerIsBetween(float left, float right) const {
    return touchLocation.x >= left && touchLocation.x <= right;
  }
};

REGISTER_LEVEL(Playarea_Level_23);

}  // namespace
}  // namespace quillby
