#pragma once

#include <array>

#include "Classes/levels/choice_fixed/FixedChoice.h"

namespace quillby {

/// Three questions in a row, under one timer. A right answer brings on the next; a wrong one opens the
/// failure overlay at once.
class StageChoice : public LevelFrame {
 protected:
  static constexpr int stageCount = 3;

  struct Stage {
    Numbered<Sprite> pictures;
    Numbered<Sprite> answers;
  };

  /// `counter` holds the stage being played, from 1; `right` is the number of each stage's right answer.
  StageChoice(int& counter, std::array<int, stageCount> right) : stageNumber(counter), rightAnswers(right) {}

  /// Fills every stage with its pictures and answers.
  virtual void addStages() = 0;

  /// Takes away the picture of a stage that is over.
  virtual void putAway(Sprite& picture) { picture.setVisible(false); }

  /// Just before a stage grows in.
  virtual void willShowStage(int /*number*/) {}

  /// Adds a sprite that waits for its stage: hidden, and shrunk to nothing.
  Sprite& addWaiting(const Picture& picture);

  Stage& stage(int number) { return stages.at(number - 1); }

 private:
  void Create_PlayArea() final;
  void puzzleTouchBegan(int finger) final;
  std::optional<int> hintStage() const final { return stageNumber; }

  void addStagePanel();
  void ShowLevel();
  void judge(int answer);

  int& stageNumber;
  std::array<int, stageCount> rightAnswers;
  std::array<Stage, stageCount> stages;
  Label* stageNumberLabel = nullptr;
};

}  // namespace quillby
