#pragma once

#include "Classes/frame/LevelFrame.h"

namespace quillby {

/// A level that takes its taps one at a time, so that each one's animation plays out.
class TapLockLevel : public LevelFrame {
 protected:
  static constexpr Seconds lockTime = 0.5;

  /// Switches touch off, for the frame's buttons too, until `lockTime` has passed.
  void tapLock() {
    setTouchEnabled(false);
    scheduleOnce(&LevelFrame::settouch, lockTime);
  }

  /// Spins or pulses a sprite for as long as the lock holds.
  static void animateTap(Sprite& tapped, bool spins) {
    if (spins) {
      answerSpin(tapped, lockTime);
    } else {
      answerPulse(tapped, lockTime / 2);
    }
  }

 private:
  void settouch() final { setTouchEnabled(true); }
};

}  // namespace quillby
