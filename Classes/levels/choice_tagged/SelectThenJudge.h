#pragma once

#include "Classes/frame/LevelFrame.h"

namespace quillby {

/// A finger selects the answer that it lands on, and the verdict comes when it lifts, wherever it is by then.
/// The right answer spins; a wrong one pulses, and the failure overlay opens over the running level.
class SelectThenJudge : public LevelFrame {
 protected:
  enum class TapSounds { onLanding, onLifting };

  struct Puzzle {
    Caption question;
    std::vector<Caption> captions;
    std::vector<Picture> pictures;
    std::string answers;  ///< The answers' pictures, with "%d" for the number.
    std::vector<Point> answerPoints;
    int right = 1;
    TapSounds tapSounds = TapSounds::onLanding;
  };

  virtual Puzzle puzzle() const = 0;

 private:
  FrameDef frame() const final;
  void Create_PlayArea() final;
  void puzzleTouchBegan(int finger) final;
  void puzzleTouchEnded(int finger) final;

  Puzzle rules;
  Numbered<Sprite> answerButtons;
  Sprite* selectedAnswer = nullptr;
};

}  // namespace quillby
