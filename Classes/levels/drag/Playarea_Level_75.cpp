/*
 * Runs a spelling level in which the answer is judged on request, not as the tiles land. onDrop
 * puts a tile into a free slot or sends it home, and a touch on okButton goes through Check_Match
 * to success or failure. Slots and cells share one numbering from 1.
 */
#include "Classes/levels/drag/BoardLevel.h"
#include "Classes/levels/drag/Level75Layout.h"

namespace quillby {
namespace {

constexpr int heldZ = 5;
constexpr Seconds slideTime = 0.5;

/// Two pictures make one word, which is spelt with letter tiles in seven slots.
class Playarea_Level_75 final : public BoardLevel {
 public:
  Playarea_Level_75()
      : BoardLevel({.cells = level75::cells, .homePoints = level75::homePoints, .tolerance = 5}) {}

 private:
  FrameDef frame() const override {
    return {.question = Caption{"", {536, 625}}, .buttonSounds = {.pause = true, .hint = true}};
  }

  void Create_PlayArea() override {
    okButton = &addPicture({picture::okButton, {944, 382}, 45});
    addPictures({{"level75_Net.png", {359, 574}},
                 {"level75_Work.png", {750, 574}},
                 {"level75_Plus-Sign.png", {554, 581}},
                 {"level75_Answer-Penal.png", level75::panelAt}});
    // The slots are added in the order of level75::cells, so slot 1 stands on the first cell and
    // onDrop can use one number for both.
    for (const Cell& slot : level75::cells) {
      letterSlots.add(addPicture({"level75_ANswer-letter-background.png", slot.at}));
    }
    pieces = addAtHome("level75_Penal_Lettrs_%d.png");
    addPicture({"level75_Advice.png", {512, 62}});
  }

  void onPress() override {
    if (isTouched(*okButton)) Check_Match();
    pickPiece({.skipsMoving = true, .raiseTo = heldZ});
  }

  void Check_Match() {
    playEffect(sound::button);
    log("Correct_Count %d", correctCount());
    if (!isSolved()) return showFailure();
    log("game donee");
    succeed();
  }

  void onDrop() override {
    for (int slot = 1; slot <= letterSlots.size(); ++slot) {
      // The tile's position must lie in the slot's box, so a mere overlap of the edges is not
      // enough.
      if (letterSlots[slot].boundingBox().contains(heldPiece().position()) && Check_Position(slot)) {
        return send(selectedPiece, cellPoint(slot), slideTime);
      }
    }
    // Going home lowers the tile again from the heldZ that onPress gave it.
    heldPiece().setZOrder(0);
    send(selectedPiece, homeOf(selectedPiece), slideTime);
  }

  /// Whether the slot is free for the held tile.
  bool Check_Position(int slot) const { return !cellTaken(slot); }

  Numbered<Sprite> letterSlots;
};

REGISTER_LEVEL(Playarea_Level_75);

}  // namespace
}  // namespace quillby
