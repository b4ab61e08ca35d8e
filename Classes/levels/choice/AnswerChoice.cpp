/*
 * Lets the player pick one of several numbered answers and turns the pick into a win or a loss by
 * `answerRule`. A touch is judged as it begins or, with judgedOnLift, stored in selectedAnswer and
 * selectingFinger until that finger lifts. judge() then logs, clicks and animates as the rule
 * says, and hands over to the frame's succeed, TimeUp or delayedFailure.
 */
#include "Classes/levels/choice/AnswerChoice.h"

#include <utility>

namespace quillby {
namespace {

void logUnlessEmpty(const std::string& line) {
  if (!line.empty()) log("%s", line.c_str());
}

}  // namespace

void restartPulse(Node& answer, const Pulse& pulse) {
  // An older pulse or spin would go on changing the node alongside the new pulse.
  answer.stopAllActions();
  answer.setScale(pulse.start);
  answerPulse(answer, pulse.half, pulse.low, pulse.end);
}

Sprite& AnswerChoice::addAnswer(Sprite& answer, const Pulse& pulse) {
  // Grows in step with answerButtons, so the pulse of answer `number` is at number - 1.
  pulses.push_back(pulse);
  return answerButtons.add(answer);
}

void AnswerChoice::puzzleTouchBegan(int finger) {
  if (selectedAnswer != 0) return;
  if (answerRule.click == Rule::Click::onEveryTouch) TapSound();

  if (answerRule.judgedOnLift) {
    selectingFinger = finger;
    for (int number = 1; number <= answerButtons.size(); ++number) {
      if (!isTouched(answerButtons[number])) continue;
      if (answerRule.click == Rule::Click::onSelection) TapSound();
      // The loop goes on, so where answers overlap the highest number wins.
      selectedAnswer = number;
    }
    return;
  }

  if (answerRule.rightFirst && isTouched(answerButtons[rightAnswer])) return judge(rightAnswer);
  // A verdict switches touch off, but the touch that made it goes on to the answers after it.
  for (int number = 1; number <= answerButtons.size(); ++number) {
    if (isTouched(answerButtons[number])) judge(number);
  }
}

void AnswerChoice::puzzleTouchEnded(int finger) {
  // The selection is cleared before the verdict, so the next touch is not refused because of an
  // old one. The lift counts wherever the finger has moved.
  if (selectedAnswer != 0 && finger == selectingFinger) judge(std::exchange(selectedAnswer, 0));
}

void AnswerChoice::puzzleTouchCancelled(int finger) {
  if (finger == selectingFinger) selectedAnswer = 0;
}

void AnswerChoice::judge(int number) {
  const Rule& rule = answerRule;
  Sprite& answer = answerButtons[number];
  if (rule.logsNumber) log("%d", number);
  if (rule.click == Rule::Click::onVerdict) TapSound();

  if (number == rightAnswer) {
    if (!rule.logsRightAfterWin) logUnlessEmpty(rule.rightLog);
    // The pulse stops whatever the answer is doing, so it comes before the spin.
    if (rule.pulses == Rule::Pulses::all) restartPulse(answer, pulses.at(number - 1));
    if (rule.spin > 0) answerSpin(answer, rule.spin);
    willGiveVerdict(answer, true);
    succeed();
    if (rule.logsRightAfterWin) logUnlessEmpty(rule.rightLog);
    return;
  }

  logUnlessEmpty(rule.wrongLog);
  if (rule.pulses != Rule::Pulses::none) restartPulse(answer, pulses.at(number - 1));
  willGiveVerdict(answer, false);
  if (rule.failsAtOnce) {
    TimeUp();
  } else {
    delayedFailure(rule.failure);
  }
}

void AnswerChoice::settouch() {
  if (answerRule.touchReturnsOnFailure) setTouchEnabled(true);
  LevelFrame::settouch();
}

}  // namespace quillby
