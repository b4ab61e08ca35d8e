#pragma once

#include "Classes/levels/mixed/TapLockLevel.h"

namespace quillby {

/// Pictures to be tapped in a given order. A wrong tap uses up its step without a word: the verdict comes
/// after the last step.
class OrderedTapTable : public TapLockLevel {
 protected:
  /// When a touch logs the number of right taps so far.
  enum class ScoreLog { forEachTarget, forEachHit, oncePerTouch };

  struct Puzzle {
    Caption question;
    std::string targets;  ///< Their pictures, with "%d" for the number.
    std::vector<Point> targetPoints{{129, 300}, {380, 300}, {650, 300}, {902, 300}};
    std::vector<int> expectedTags;  ///< The target to tap at each step.
    ScoreLog scoreLog = ScoreLog::oncePerTouch;
  };

  virtual Puzzle puzzle() const = 0;

 private:
  FrameDef frame() const final { return {.question = puzzle().question}; }
  void Create_PlayArea() final;
  void puzzleTouchBegan(int finger) final;

  void countTap(Sprite& target);
  void logScore(ScoreLog occasion) const;
  bool isSeriesOver() const { return tapStep > std::ssize(rules.expectedTags); }
  void check_final();

  Puzzle rules;
  Numbered<Sprite> tapTargets;
  int tapStep = 1;
  int correctTaps = 0;
  bool spinNext = false;
};

}  // namespace quillby
