/*
 * Builds a jigsaw from two sets of the same part pictures: loose pieces at the sides, and hidden
 * copies in their final places. A piece that comes near its copy makes the copy appear, and once
 * the puzzle is solved all the parts give way to one full image.
 */
#include "Classes/levels/drag/Level54Layout.h"
#include "Classes/levels/drag/SnapMatch.h"

namespace quillby {
namespace {

/// A jigsaw of seven pieces, which lie to both sides of its pale picture.
class Playarea_Level_54 final : public SnapMatch {
  FrameDef frame() const override {
    return {.question = Caption{"Complete the jigsaw.", {536, 675}, 48}, .timerFrameZ = 10};
  }

  void Create_PlayArea() override {
    constexpr const char* part = "Level54_Cut-Part-%d.png";
    referenceImage = &addPicture({"Level54_Refrence-Image.png", level54::pictureAt});
    fullImage = &addPicture({"Level54_Full-Image.png", level54::pictureAt});
    fullImage->setVisible(false);
    targets = addNumbered(part, {level54::places.begin(), level54::places.end()});
    hideAll(targets);
    pieces = addNumbered(
        part, {{868, 530}, {154, 394}, {146, 537}, {877, 385}, {170, 275}, {879, 260}, {173, 185}});
  }

  bool reaches(const Sprite& piece, const Sprite& copy) const override {
    // Measured between the two positions, and 50 itself is too far: a piece 30 across and 40 up
    // from its copy does not reach it yet.
    return distance(piece.position(), copy.position()) < 50;
  }

  void didSnap(Sprite& /*piece*/, Sprite& copy) override {
    copy.setVisible(true);
    placementBurst(*this, copy.position(), 1000);
  }

  void showSolved() override {
    // Pieces, copies and the pale picture all go, so that the full image stands alone.
    hideAll(pieces);
    hideAll(targets);
    referenceImage->setVisible(false);
    fullImage->setVisible(true);
  }

  static void hideAll(const Numbered<Sprite>& sprites) {
    for (Sprite* sprite : sprites) sprite->setVisible(false);
  }

  Sprite* referenceImage = nullptr;
  Sprite* fullImage = nullptr;
};

REGISTER_LEVEL(Playarea_Level_54);

}  // namespace
}  // namespace quillby
