#include "Classes/levels/choice_tagged/AnswerRow.h"

namespace quillby {

std::vector<Picture> AnswerRow::series(const std::string& pattern, const std::vector<Point>& points) {
  std::vector<Picture> pictures;
  for (int number = 1; const Point at : points) pictures.push_back({numbered(pattern, number++), at});
  return pictures;
}

FrameDef AnswerRow::frame() const {
  Puzzle own = puzzle();
  return {.question = std::move(own.question),
          .captions = std::move(own.captions),
          .logsTouchMoves = own.logsTouchMoves};
}

void AnswerRow::Create_PlayArea() {
  rules = puzzle();
  addPictures(rules.pictures);
  if (const auto& reveal = rules.reveal) {
    answerReveal = &addPicture({reveal->solution, reveal->at});
    answerReveal->setVisible(false);
    questionMarkPicture = &addPicture({reveal->questionMark, reveal->at});
  }
  for (const Picture& answer : rules.answers) answerButtons.add(addPicture(answer));
}

void AnswerRow::puzzleTouchBegan(int /*finger*/) {
  for (Sprite* answer : answerButtons) {
    if (!isTouched(*answer)) continue;
    TapSound();
    if (answer == &answerButtons[rules.right]) {
      accept(*answer);
    } else {
      reject(*answer);
    }
  }
}

void AnswerRow::accept(Sprite& answer) {
  if (rules.logs.right != nullptr) log("%s", rules.logs.right);
  if (rules.reveal) {
    answerReveal->setVisible(true);
    questionMarkPicture->setVisible(false);
  }
  answerSpin(answer, rules.spin);
  succeed();
}

void AnswerRow::reject(Sprite& /*answer*/) {
  if (rules.logs.wrong != nullptr) log("%s", rules.logs.wrong);
  if (rules.failsAtOnce) {
    TimeUp();
  } else {
    delayedFailure();
  }
}

}  // namespace quillby
