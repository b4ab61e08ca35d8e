#pragma once

#include "Classes/frame/LevelFrame.h"

namespace quillby {

/// A question with numbered answer buttons. The right one spins; a wrong one pulses, and half a second later
/// the failure overlay opens over the running level. A family says at which moment a button counts as chosen.
class ButtonChoice : public LevelFrame {
 protected:
  enum class TapSounds { onVerdict, onSelection, onEveryTouch };

  struct Puzzle {
    std::optional<Caption> question;
    std::vector<Caption> captions;
    std::vector<Picture> pictures;
    std::string answers;  ///< The buttons' pictures, with "%d" for the number.
    std::vector<Point> answerPoints;
    int right = 1;
    TapSounds tapSounds = TapSounds::onVerdict;
    bool touchReturnsOnFailure = false;
  };

  virtual Puzzle puzzle() const = 0;

  FrameDef frame() const override;
  void Create_PlayArea() override;

  /// Plays the tap sound if `moment` is when this level plays it.
  void tapSoundIf(TapSounds moment) const;

  Sprite& rightAnswer() const { return answerButtons[rules.right]; }
  void judge(Sprite& answer);

  Numbered<Sprite> answerButtons;

 private:
  void settouch() final;

  Puzzle rules;
};

}  // namespace quillby
