#pragma once

#include "Classes/frame/LevelFrame.h"

namespace quillby {

/// Three buttons in a row, to be tapped middle, middle, middle, left, right, as fast as the player likes.
/// Each level has its own way with a tap out of turn.
class TapSequenceMachine : public LevelFrame {
 protected:
  enum class Button { left, middle, right };

  struct Buttons {
    Picture left;
    Picture middle;
    Picture right;
  };

  /// The state in which every tap is out of turn.
  static constexpr int broken = -1;
  static constexpr int tapLimit = 5;

  virtual Buttons buttons() const = 0;

  /// Sets the state after a tap out of turn, which has been counted already. True if it loses the level.
  virtual bool judgeWrongTap(Button button) = 0;

  int sequenceState = 0;  ///< How many taps of the sequence have been made, or `broken`.
  int wrongTapCount = 0;
  int tapCount = 0;

 private:
  void Create_PlayArea() final;
  void puzzleTouchBegan(int finger) final;

  void press(Button button, Sprite& sprite);

  Sprite* leftButton = nullptr;
  Sprite* middleButton = nullptr;
  Sprite* rightButton = nullptr;
};

}  // namespace quillby
