#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string_view>

#include "Classes/frame/Feedback.h"
#include "Classes/frame/FrameDef.h"
#include "Classes/frame/Numbered.h"
#include "Classes/shell/Router.h"
#include "Classes/shell/Screen.h"
#include "Classes/shell/Sounds.h"

namespace engine {
class ProgressTimer;
}

namespace quillby {

/// Everything around a puzzle: background, buttons, question, level number, the minute on the clock, and what
/// follows a win or a loss. A level says how its frame differs, builds its puzzle and judges touches.
class LevelFrame : public Screen {
 public:
  /// Builds `level` as level `number`, in a scene of its own.
  static std::shared_ptr<engine::Scene> scene(std::shared_ptr<LevelFrame> level, int number);

  int number() const { return levelNumber; }

  /// The time is up, or as good as: stops the level and shows the failure overlay.
  virtual void TimeUp();

  /// The puzzle is solved: stops the time-out, lets off the fireworks, and moves on two seconds later.
  virtual void CompletionParticle();

  /// What follows half a second after a tap. Unless overridden, the failure overlay.
  virtual void settouch();

 protected:
  // ---- What a level supplies

  /// Before the frame is asked for: where a level reads the one description that its frame and its puzzle
  /// are both made from.
  virtual void willDescribeFrame() {}

  virtual FrameDef frame() const = 0;

  /// Builds the puzzle, right after the level panel.
  virtual void Create_PlayArea() = 0;

  // The touch's point is in touchLocation. One that begins on a frame button does not begin for the puzzle,
  // and the puzzle hears the moves and the lift only of a finger whose touch began in it.
  virtual void puzzleTouchBegan(int finger) = 0;
  virtual void puzzleTouchMoved(int /*finger*/) {}
  virtual void puzzleTouchEnded(int /*finger*/) {}

  /// The finger is gone without a lift: the system took it, or an overlay opened over the puzzle. Whatever
  /// it was doing comes to nothing.
  virtual void puzzleTouchCancelled(int /*finger*/) {}

  /// Before any of the frame is built.
  virtual void willBuildFrame() {}

  /// At every new touch, before the frame's buttons are tried.
  virtual void willHandleTouch() {}

  /// When the pause or the hint button has taken a touch, before it acts.
  virtual void willPressFrameButton() {}

  /// After the fireworks, before the success is counted.
  virtual void willCountSuccess() {}

  /// Which of its hint pictures a level of several stages wants now.
  virtual std::optional<int> hintStage() const { return std::nullopt; }

  // ---- What a level may use

  Sprite& addPicture(const Picture& picture);
  void addPictures(const std::vector<Picture>& pictures);

  /// One sprite at each point, named from `pattern` and tagged with its number.
  Numbered<Sprite> addNumbered(const std::string& pattern, const std::vector<Point>& points, int z = 0);

  Label& addCaption(const Caption& caption);

  /// Switches touch off and runs CompletionParticle, at once or after a delay.
  void succeed();
  void succeedAfter(Seconds delay);

  /// For a winning move whose win comes at the end of an animation: the clock can no longer run out first.
  void cancelTimeOut();

  /// Adds the failure overlay at once. The level runs on behind it, time-out and all.
  void showFailure();

  enum class Failure {
    timeUpCalled,       ///< An action calls TimeUp. Its pause holds the time-out, which stays scheduled.
    timeUpRescheduled,  ///< The time-out itself is brought forward.
    bySettouch,         ///< settouch runs, and nothing is paused.
  };

  /// Switches touch off, and fails the level half a second later.
  void delayedFailure(Failure form = Failure::timeUpCalled);

  /// Freezes the clock for good: no more filling, no more jumping, no time-out.
  void stopTimer();

  void unparkHintButton();

  /// Null in a level without a question.
  Label* questionLabel = nullptr;

 private:
  void build();
  void addPanelAndPuzzle();
  void addTimer();
  void addHintCounter();

  void onTouchBegan(const Touch& touch) final;
  void onTouchMoved(const Touch& touch) final;
  void onTouchEnded(const Touch& touch) final;
  void onTouchCancelled(int finger) final;

  bool takesTap(const Sprite& button) const;
  void pressPause();
  void pressHint();
  void openOverlay(std::shared_ptr<Node> overlay);

  /// Holds the level, ends the touches that the puzzle follows, and covers it with `overlay`.
  void pauseForOverlay(std::shared_ptr<Node> overlay);

  void ReplaceMySceneMethod();
  void updatecoinmain();
  void showHintCount();
  void ScaleMyView();

  int levelNumber = 0;
  FrameDef def;
  Sprite* pauseButton = nullptr;
  Sprite* hintButton = nullptr;
  Sprite* timerFrame = nullptr;
  engine::ProgressTimer* timerBar = nullptr;
  Label* hintCounterLabel = nullptr;
  std::set<int> puzzleFingers;  ///< Those that are down, and whose touch began in the puzzle.
};

/// A level's number is the end of its class's name.
consteval int numberOfLevel(std::string_view className) {
  int number = 0;
  for (const char digit : className.substr(std::string_view("Playarea_Level_").size())) {
    number = number * 10 + (digit - '0');
  }
  return number;
}

template <class Level, int number>
std::shared_ptr<engine::Scene> levelScene() {
  static_assert(isLevel(number));
  return LevelFrame::scene(std::make_shared<Level>(), number);
}

/// Enters a class Playarea_Level_N in the router's table as level N.
#define REGISTER_LEVEL(Level)              \
  [[maybe_unused]] const bool registered = \
      registerLevel(numberOfLevel(#Level), levelScene<Level, numberOfLevel(#Level)>)

}  // namespace quillby
