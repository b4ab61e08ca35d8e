#pragma once

#include "Classes/levels/drag/BoardLevel.h"

namespace quillby {

/// A board on which a dropped piece always takes its cell: one that stood there leaves for the place that the
/// newcomer was picked from. One tap on OK decides.
class OustingBoard : public BoardLevel {
 protected:
  OustingBoard(std::span<const Cell> cells, std::span<const Point> homePoints)
      : BoardLevel({.cells = cells, .homePoints = homePoints, .tolerance = 0}) {}

  /// Adds the invisible sprites that drops aim at: one on each cell, and any beyond those off the screen.
  void addHiddenTargets(const std::string& pattern, int count);

  /// Whether a touch tries the pieces before OK, so that the piece under it is picked before the judging.
  virtual bool picksBeforeOk() const { return false; }

  // For what a level logs along the way.
  virtual void willTryTarget() {}
  virtual void didFill(int /*cell*/) {}
  virtual void willFail() {}

 private:
  void onPress() final;
  void onDrop() final;

  void judge();
  void fill(int cell);

  /// Sends a piece to the place that the held one came from.
  void sendBack(int piece);

  Numbered<Sprite> hiddenTargets;
};

}  // namespace quillby
