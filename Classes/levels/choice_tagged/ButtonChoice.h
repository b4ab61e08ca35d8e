#pragma once

#include "Classes/levels/choice/AnswerChoice.h"

namespace quillby {

/// A question with numbered answer buttons. The right one spins; a wrong one pulses, and half a second later
/// the failure overlay opens over the running level. A family says at which moment a button counts as chosen.
class ButtonChoice : public AnswerChoice {
 protected:
  using TapSounds = Rule::Click;

  struct Puzzle {
    std::optional<Caption> question;
    std::vector<Caption> captions;
    std::vector<Picture> pictures;
    std::string answers;  ///< The buttons' pictures, with "%d" for the number.
    std::vector<Point> answerPoints;
    int right = 1;
    TapSounds tapSounds = TapSounds::onVerdict;
    bool touchReturnsOnFailure = false;
    std::string startLog;
  };

  /// `moment` holds what the family's rule says of when a button is chosen.
  explicit ButtonChoice(Rule moment) : familyRule(moment) {}

  virtual Puzzle puzzle() const = 0;

  void Create_PlayArea() override;

 private:
  void willDescribeFrame() final { rules = puzzle(); }
  FrameDef frame() const final;

  Rule familyRule;
  Puzzle rules;
};

/// Buttons that are judged the moment a finger lands. Where two overlap, the right one wins.
class AnswerButtonTap : public ButtonChoice {
 protected:
  AnswerButtonTap() : ButtonChoice({.rightFirst = true}) {}
};

/// A finger selects the button that it lands on, and the verdict comes when it lifts, wherever it is by then.
/// Until then the puzzle is that finger's alone.
class SelectThenJudge : public ButtonChoice {
 protected:
  SelectThenJudge() : ButtonChoice({.judgedOnLift = true}) {}
};

}  // namespace quillby
