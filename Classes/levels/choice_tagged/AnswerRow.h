#pragma once

#include "Classes/levels/choice/AnswerChoice.h"

namespace quillby {

/// Answer pictures that are judged the moment a finger lands. The right one spins; a wrong one ends the level
/// as if the time were up.
class AnswerRow : public AnswerChoice {
 protected:
  /// A question mark that gives way to the solution when the puzzle is solved.
  struct Reveal {
    std::string solution;
    std::string questionMark;
    Point at;
  };

  /// What each verdict writes to the log, if anything.
  struct Logs {
    std::string right = "Right answer";
    std::string wrong = "wrong answer";
    bool rightAfterWin = false;  ///< Once the fireworks have started, not before.
  };

  struct Puzzle {
    Caption question;
    std::vector<Caption> captions;
    std::vector<Picture> pictures;
    std::optional<Reveal> reveal;
    std::vector<Picture> answers;
    int right = 1;
    Seconds spin = 0.2;        ///< 0 for none.
    bool failsAtOnce = false;  ///< Without the usual half second's pause.
    Logs logs;
    bool logsTouchMoves = true;
  };

  virtual Puzzle puzzle() const = 0;

  /// One picture at each point, named from `pattern` with its number for "%d".
  static std::vector<Picture> series(const std::string& pattern, const std::vector<Point>& points);

  void Create_PlayArea() override;
  void willGiveVerdict(Sprite& answer, bool right) override;

 private:
  void willDescribeFrame() final { rules = puzzle(); }
  FrameDef frame() const final;

  Puzzle rules;
  Sprite* answerReveal = nullptr;
  Sprite* questionMarkPicture = nullptr;
};

}  // namespace quillby
