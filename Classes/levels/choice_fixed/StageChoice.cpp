/*
 * Plays a run of stages on one play area. Create_PlayArea resets the counter, has addStages fill
 * the stages and lets ShowLevel bring on the first. A tap then goes from puzzleTouchBegan to
 * judge, which fails, wins, or raises the counter and calls ShowLevel again.
 */
#include "Classes/levels/choice_fixed/StageChoice.h"

namespace quillby {
namespace {

void growIn(const Numbered<Sprite>& sprites) {
  for (Sprite* sprite : sprites) {
    sprite->run(action::sequence(action::show(), action::scaleTo(0.5, meanScale, Ease::backInOut)));
  }
}

}  // namespace

void StageChoice::Create_PlayArea() {
  // The counter is a reference to an int held outside this object, so it is reset before the panel
  // and ShowLevel read it.
  stageNumber = 1;
  addStages();
  addStagePanel();
  ShowLevel();
}

Sprite& StageChoice::addWaiting(const Picture& picture) {
  Sprite& sprite = addPicture(picture);
  sprite.setScale(0);
  sprite.setVisible(false);
  return sprite;
}

void StageChoice::addStagePanel() {
  const auto addDigits = [this](std::string text, float x) {
    return &addCaption({.text = std::move(text), .at = {x, 135}, .colour = captionBlue, .z = 2});
  };
  stageNumberLabel = addDigits(std::to_string(stageNumber), 486);
  addDigits("/", 502);
  addDigits(std::to_string(stageCount), 520);
  addPicture({picture::digitPanel, {500, 130}}).setScaleX(0.8F);
}

void StageChoice::ShowLevel() {
  // The coming stage is put away too; the show action in growIn brings its sprites back.
  for (const Stage& each : stages) {
    for (Sprite* picture : each.pictures) putAway(*picture);
    for (Sprite* answer : each.answers) answer->setVisible(false);
  }
  willShowStage(stageNumber);
  growIn(stage(stageNumber).pictures);
  growIn(stage(stageNumber).answers);
  stageNumberLabel->setText(std::to_string(stageNumber));
}

void StageChoice::puzzleTouchBegan(int /*finger*/) {
  const Numbered<Sprite>& answers = stage(stageNumber).answers;
  for (int number = 1; number <= answers.size(); ++number) {
    // Answers that are still growing take no taps, so a double tap cannot answer the next stage unseen.
    if (isTouched(answers[number]) && !answers[number].hasActions()) return judge(number);
  }
}

void StageChoice::judge(int answer) {
  TapSound();
  // Stages count from 1 but the array from 0: stage 3 is checked against rightAnswers[2].
  if (answer != rightAnswers.at(stageNumber - 1)) {
    showFailure();
  } else if (stageNumber == stageCount) {
    succeed();
  } else {
    ++stageNumber;
    ShowLevel();
  }
}

}  // namespace quillby
