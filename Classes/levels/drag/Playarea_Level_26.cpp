/*
 * Shows a grid of numbers that ends in a question mark, with four cards to drag onto it. An unseen
 * hit box follows the finger and decides when a card has arrived, while the card itself is drawn
 * above the finger. Landing and dropping both undo that shift.
 */
#include "Classes/levels/drag/DragToAnswer.h"
#include "Classes/levels/drag/Level26Layout.h"

namespace quillby {
namespace {

using namespace level26;

constexpr std::array<Point, 4> cardPoints{{{161, 457}, {161, 223}, {849, 457}, {849, 223}}};
constexpr Point centred{0.5F, 0.5F};
constexpr Point aboveTheFinger{0.5F, 0};

/// Three rows of numbers follow one rule, and the very last number is missing.
class Playarea_Level_26 final : public DragToAnswer {
 public:
  // The first of the candidate numbers is the right one, so a new order of candidates needs a new
  // number here.
  Playarea_Level_26() : DragToAnswer({.right = 1}) {}

 private:
  FrameDef frame() const override {
    return {.question = Caption{"Solve the following number puzzle."}, .logsTouchMoves = true};
  }

  void Create_PlayArea() override {
    addPicture({"L26_Frame-Background.png", boardCentre});
    for (const Point at : cellPoints) addPicture({"L26_Empty-Block.png", at});
    for (std::size_t k = 0; k < gridNumbers.size(); ++k) {
      addPicture({numbered("L26_%d.png", gridNumbers[k]), cellPoints[k]});
    }
    questionMark = &addPicture({"L26_Question-Mark.png", cellPoints.back()});
    for (const Point at : cardPoints) addPicture({"L26_Number-background.png", at});
    for (std::size_t k = 0; k < cardPoints.size(); ++k) {
      pieces.add(addPicture({numbered("L26_A%d.png", candidateNumbers[k]), cardPoints[k]}));
    }
    // Starts far away, so that it cannot meet the question mark before a drag brings it to the
    // finger.
    dragHitBox = &hiddenHitBox({100000, 100000});
  }

  void onDrag() override {
    // hasArrived() reads this box, so it has to be at the finger before the base class handles the
    // drag.
    dragHitBox->setPosition(touchLocation);
    heldPiece().setAnchor(aboveTheFinger);
    DragToAnswer::onDrag();
  }

  bool hasArrived() const override {
    return dragHitBox->boundingBox().intersects(questionMark->boundingBox());
  }

  void land() override {
    // With the anchor still at the bottom edge, the card would come to rest half its height above
    // the cell.
    heldPiece().setAnchor(centred);
    heldPiece().setPicture(numbered("level26_ans_%d.png", selectedPiece));
    glide(heldPiece(), questionMark->position(), 0.2);
    questionMark->setVisible(false);
  }

  void answerRight() override {
    log("Right Answer");
    DragToAnswer::answerRight();
    TapSound();
  }

  void answerWrong() override {
    TapSound();
    log("wrong Answer");
    DragToAnswer::answerWrong();
  }

  void onDrop() override {
    heldPiece().setAnchor(centred);
    heldPiece().setPosition(homePoint);
  }

  Sprite* questionMark = nullptr;
  Sprite* dragHitBox = nullptr;
};

REGISTER_LEVEL(Playarea_Level_26);

}  // namespace
}  // namespace quillby
