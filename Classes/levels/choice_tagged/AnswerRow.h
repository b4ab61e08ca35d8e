#pragma once

#include "Classes/frame/LevelFrame.h"

namespace quillby {

/// Answer pictures that are judged the moment a finger lands. The right one spins; a wrong one ends the level
/// as if the time were up.
class AnswerRow : public LevelFrame {
 protected:
  /// A question mark that gives way to the solution when the puzzle is solved.
  struct Reveal {
    std::string solution;
    std::string questionMark;
    Point at;
  };

  /// What each verdict writes to the log, if anything.
  struct Logs {
    const char* right = "Right answer";
    const char* wrong = "wrong answer";
  };

  struct Puzzle {
    Caption question;
    std::vector<Caption> captions;
    std::vector<Picture> pictures;
    std::optional<Reveal> reveal;
    std::vector<Picture> answers;
    int right = 1;
    Seconds spin = 0.2;
    bool failsAtOnce = false;  ///< Without the usual half second's pause.
    Logs logs;
    bool logsTouchMoves = true;
  };

  virtual Puzzle puzzle() const = 0;

  /// One picture at each point, named from `pattern` with its number for "%d".
  static std::vector<Picture> series(const std::string& pattern, const std::vector<Point>& points);

  void Create_PlayArea() override;

  virtual void accept(Sprite& answer);
  virtual void reject(Sprite& answer);

  Numbered<Sprite> answerButtons;

 private:
  FrameDef frame() const final;
  void puzzleTouchBegan(int finger) final;

  Puzzle rules;
  Sprite* answerReveal = nullptr;
  Sprite* questionMarkPicture = nullptr;
};

}  // namespace quillby
