#include "Classes/levels/drag/DropMatch.h"

namespace quillby {

void DropMatch::addPiece(const std::string& pattern, Point home) {
  pieces.add(addPicture({numbered(pattern, pieces.size() + 1), home, pieceZ}));
  homePoints.push_back(home);
}

void DropMatch::onDrop() {
  Sprite& piece = heldPiece();
  Sprite& shadow = shadows[selectedPiece];
  if (!reaches(piece, shadow)) {
    // One that was caught on its way home is still going there.
    if (!piece.hasActions()) glide(piece, homePoints[selectedPiece - 1], glideTime);
    return;
  }
  glide(piece, shadow.position(), glideTime);
  shadow.run(action::sequence(action::delay(glideTime), action::hide()));
  didMatch(piece, shadow);
  if (++placedCount == pieces.size()) didMatchAll();
}

}  // namespace quillby
