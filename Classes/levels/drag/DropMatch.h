#pragma once

#include "Classes/levels/drag/DragLevel.h"

namespace quillby {

/// Each piece has a shadow of its own and is judged when let go: it glides onto the shadow, or back home.
/// A level's canPick keeps the finger away from the shadows, which is what keeps a placed piece in place.
class DropMatch : public DragLevel {
 protected:
  static constexpr Seconds glideTime = 0.2;
  static constexpr int pieceZ = 1;

  /// Whether the dropped piece covers enough of its shadow.
  virtual bool reaches(const Sprite& piece, const Sprite& shadow) const = 0;

  /// Greets a piece as it sets off for its shadow.
  virtual void didMatch(Sprite& piece, const Sprite& shadow) = 0;

  /// The last piece has set off for its shadow.
  virtual void didMatchAll() = 0;

  /// Adds the next piece, which belongs to the shadow of its number.
  void addPiece(const std::string& pattern, Point home);

  void onDrop() override;

  Numbered<Sprite> shadows;

 private:
  std::vector<Point> homePoints;
  int placedCount = 0;
};

}  // namespace quillby
