#pragma once

#include "Classes/frame/LevelFrame.h"

namespace quillby {

/// A question with numbered answer buttons, judged the moment a finger lands. The right one spins; a wrong
/// one pulses, and half a second later the failure overlay opens over the running level.
class AnswerButtonTap : public LevelFrame {
 protected:
  enum class TapSounds { onAnswers, onEveryTouch };

  struct Puzzle {
    std::optional<Caption> question;
    std::vector<Caption> captions;
    std::vector<Picture> pictures;
    std::string answers;  ///< The buttons' pictures, with "%d" for the number.
    std::vector<Point> answerPoints;
    int right = 1;
    TapSounds tapSounds = TapSounds::onAnswers;
    bool touchReturnsOnFailure = false;
  };

  virtual Puzzle puzzle() const = 0;

  FrameDef frame() const override;
  void Create_PlayArea() override;

  Numbered<Sprite> answerButtons;

 private:
  void puzzleTouchBegan(int finger) final;
  void settouch() final;

  Puzzle rules;
};

}  // namespace quillby
