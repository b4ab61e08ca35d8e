/*
 * Turns a level's Puzzle into pictures and an answer rule. The frame, the play area and the
 * verdict all read rules, so willDescribeFrame must have stored puzzle() there first.
 */
#include "Classes/levels/choice_tagged/AnswerRow.h"

namespace quillby {

std::vector<Picture> AnswerRow::series(const std::string& pattern, const std::vector<Point>& points) {
  std::vector<Picture> pictures;
  // Numbers follow the order of the points, from 1, so the third point gets the picture numbered
  // 3.
  for (int number = 1; const Point at : points) pictures.push_back({numbered(pattern, number++), at});
  return pictures;
}

FrameDef AnswerRow::frame() const {
  return {.question = rules.question, .captions = rules.captions, .logsTouchMoves = rules.logsTouchMoves};
}

void AnswerRow::Create_PlayArea() {
  addPictures(rules.pictures);
  if (const auto& reveal = rules.reveal) {
    answerReveal = &addPicture({reveal->solution, reveal->at});
    answerReveal->setVisible(false);
    questionMarkPicture = &addPicture({reveal->questionMark, reveal->at});
  }
  for (const Picture& answer : rules.answers) addAnswer(addPicture(answer));
  rightAnswer = rules.right;
  answerRule = {.spin = rules.spin,
                .rightLog = rules.logs.right,
                .wrongLog = rules.logs.wrong,
                .logsRightAfterWin = rules.logs.rightAfterWin,
                .failsAtOnce = rules.failsAtOnce};
}

void AnswerRow::willGiveVerdict(Sprite& /*answer*/, bool right) {
  // Without a reveal both sprite pointers stay null, so this return also guards the two calls
  // below.
  if (!right || !rules.reveal) return;
  answerReveal->setVisible(true);
  questionMarkPicture->setVisible(false);
}

}  // namespace quillby
