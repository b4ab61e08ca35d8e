// The answer mechanism of every level that asks the player to pick the one right answer.
#pragma once

#include "Classes/frame/LevelFrame.h"

namespace quillby {

/// The scales that a judged answer goes through: it snaps to `start`, cutting short whatever it was doing (it
/// may still be popping in), shrinks to `low` and grows to `end`, taking `half` each way.
struct Pulse {
  Seconds half = 0.15;
  float start = baseScale;
  float low = 0.9F;
  float end = baseScale;
};

/// Runs `pulse` on an answer.
void restartPulse(Node& answer, const Pulse& pulse = {});

/// Answers that a finger chooses between. The right one wins; a wrong one fails the level, at once or half a
/// second later. A family builds the answers and says by which rule they are judged; this holds the rest.
class AnswerChoice : public LevelFrame {
 protected:
  /// How the answers take touches, and what the verdicts do. Unless told otherwise, a landing finger judges
  /// every answer that it hits, in number order.
  struct Rule {
    enum class Click {
      onVerdict,     ///< For each answer judged.
      onSelection,   ///< For each answer that a landing finger selects.
      onEveryTouch,  ///< Once for every touch that the puzzle hears of, on an answer or not.
    };
    enum class Pulses { none, wrongOnes, all };

    /// A landing finger selects the last answer under it, and its lift judges that one wherever it is by
    /// then. The selection belongs to that finger: other fingers do nothing here until it has lifted.
    bool judgedOnLift = false;
    bool rightFirst = false;  ///< The right answer is tried first, and a touch on it judges no other.
    Click click = Click::onVerdict;

    Pulses pulses = Pulses::none;  ///< Each with the pulse that it was added with.
    Seconds spin = 0.2;            ///< How long the right answer takes to turn once. 0 for not at all.

    std::string rightLog;  ///< Written at a verdict, unless empty.
    std::string wrongLog;
    bool logsRightAfterWin = false;  ///< Once the fireworks have started, not before.
    bool logsNumber = false;         ///< Writes each judged answer's number first.

    bool failsAtOnce = false;                 ///< As the time-out does, instead of half a second later.
    Failure failure = Failure::timeUpCalled;  ///< How the half second's wait ends.
    bool touchReturnsOnFailure = false;       ///< Under the failure overlay, when it comes by settouch.
  };

  /// Adds the next answer, numbered from 1.
  Sprite& addAnswer(Sprite& answer, const Pulse& pulse = {});

  /// Just before a verdict, for what a level shows of its own.
  virtual void willGiveVerdict(Sprite& /*answer*/, bool /*right*/) {}

  Rule answerRule;
  int rightAnswer = 1;
  Numbered<Sprite> answerButtons;

 private:
  void puzzleTouchBegan(int finger) final;
  void puzzleTouchEnded(int finger) final;
  void puzzleTouchCancelled(int finger) final;
  void settouch() final;

  void judge(int number);

  std::vector<Pulse> pulses;
  int selectedAnswer = 0;  ///< 0 when nothing is selected.
  int selectingFinger = 0;
};

}  // namespace quillby
