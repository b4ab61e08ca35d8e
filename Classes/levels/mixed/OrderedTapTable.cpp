/*
 * Scores a series of taps against expectedTags and leaves the verdict to check_final, which polls
 * until tapStep has passed the last tag. Right or wrong, a tap within the series uses up a step,
 * and correctTaps tells the two apart.
 */
#include "Classes/levels/mixed/OrderedTapTable.h"

namespace quillby {

void OrderedTapTable::Create_PlayArea() {
  rules = puzzle();
  tapTargets = addNumbered(rules.targets, rules.targetPoints, 1);
  schedule(&OrderedTapTable::check_final);
}

void OrderedTapTable::puzzleTouchBegan(int /*finger*/) {
  for (Sprite* target : tapTargets) {
    if (isTouched(*target)) {
      countTap(*target);
      logScore(ScoreLog::forEachHit);
    }
    logScore(ScoreLog::forEachTarget);
  }
  logScore(ScoreLog::oncePerTouch);
}

void OrderedTapTable::countTap(Sprite& target) {
  TapSound();
  // A tap after the last step still animates and locks, but no longer counts.
  if (!isSeriesOver()) {
    // Steps count from 1, so step 1 reads expectedTags[0]; with four tags the series is over when
    // tapStep is 5.
    if (target.tag() == rules.expectedTags[tapStep - 1]) ++correctTaps;
    ++tapStep;
  }
  animateTap(target, spinNext);
  spinNext = !spinNext;
  tapLock();
}

void OrderedTapTable::logScore(ScoreLog occasion) const {
  if (occasion == rules.scoreLog) log("main_check===%d", correctTaps);
}

void OrderedTapTable::check_final() {
  if (!isSeriesOver()) return;
  // The last tap's lock goes with the rest, so touch stays off.
  unscheduleAll();
  if (correctTaps == std::ssize(rules.expectedTags)) {
    succeed();
  } else {
    showFailure();
  }
}

}  // namespace quillby
