#pragma once

#include "Classes/levels/choice/AnswerChoice.h"
#include "Classes/levels/choice_fixed/FixedChoice.h"

namespace quillby {

/// A question with a few answers, judged the moment a finger lands. The tapped answer pulses; the right one
/// also spins, and a wrong one ends the level half a second later, as if the time were up.
class PulseChoice : public AnswerChoice {
 protected:
  struct Answer {
    std::string name;
    Point at;
    Pulse pulse;  ///< Its start is also the scale that the answer pops in to.
  };

  struct Puzzle {
    Caption question;
    std::vector<Picture> pictures;  ///< They lie under the answers and take no taps.
    std::vector<Answer> answers;
    int right = 1;
    std::string completionLog = "Game Complete";  ///< Empty logs nothing.
    bool popsIn = true;
    bool puzzleAfterTimer = false;
    std::string startLog;
  };

  virtual Puzzle puzzle() const = 0;

  void Create_PlayArea() override;

  Numbered<Sprite> mainPictures;

 private:
  void willDescribeFrame() final { rules = puzzle(); }
  FrameDef frame() const final;

  Puzzle rules;
};

}  // namespace quillby
