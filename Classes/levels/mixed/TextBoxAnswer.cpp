/*
 * Turns a puzzle's clues into text boxes and compares what was typed with the accepted answers.
 * Each box and its list of answers are added together, so the two collections stay in the same
 * order and can be compared pair by pair. OK leads through willJudge to success or failure, while
 * Clear leaves the level running.
 */
#include "Classes/levels/mixed/TextBoxAnswer.h"

#include <algorithm>

namespace quillby {
namespace {

constexpr int boxZ = 25;

std::string lowerCase(std::string text) {
  for (char& letter : text) {
    // Only the letters A to Z change; other bytes, such as those of accented letters, stay as they
    // are.
    if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
  }
  return text;
}

}  // namespace

FrameDef TextBoxAnswer::frame() const {
  return {.question = Caption{puzzle().question, {536, 625}}, .timerFrameZ = 10, .puzzleAfterTimer = true};
}

void TextBoxAnswer::Create_PlayArea() {
  const Puzzle own = puzzle();
  addPicture({own.board, {475, 312}});
  okButton = &addPicture({picture::okButton, {367, 301}});
  clearButton = &addPicture({"Level12_Clear_Button.png", {584, 301}});
  for (const Clue& clue : own.clues) {
    addCaption({clue.text, clue.at, 50});
    for (const Box& box : clue.boxes) addBox(box, own.look);
  }
  addPictures(own.overClues);
}

// The look is taken by value, since each box fills in its own size, limit and mode.
void TextBoxAnswer::addBox(const Box& box, engine::TextBoxDef look) {
  look.size = box.size;
  // The first accepted text sets the limit, so the list must not be empty. With "cat" in front,
  // the box takes 3 characters.
  look.maxLength = static_cast<int>(box.accepted.front().size());
  look.mode = box.mode;
  look.onEditingBegan = TapSound;
  answerBoxes.add(addChild(std::make_shared<engine::TextBox>(std::move(look)), boxZ)).setPosition(box.at);
  acceptedTexts.push_back(box.accepted);
}

void TextBoxAnswer::puzzleTouchBegan(int /*finger*/) {
  if (isTouched(*okButton)) {
    TapSound();
    judge();
  } else if (isTouched(*clearButton)) {
    TapSound();
    for (engine::TextBox* box : answerBoxes) box->setText("");
  }
}

bool TextBoxAnswer::allBoxesAreRight() const {
  // One box with no matching answer, an empty one included, makes the whole result false.
  return std::ranges::equal(answerBoxes, acceptedTexts, [](const engine::TextBox* box, const auto& accepted) {
    return std::ranges::count(accepted, lowerCase(box->text())) > 0;
  });
}

void TextBoxAnswer::judge() {
  willJudge();
  if (allBoxesAreRight()) {
    log("GameComplete");
    succeed();
  } else {
    log("Game Failed");
    delayedFailure();
  }
}

void TextBoxAnswer::hideKeyboards() {
  for (engine::TextBox* box : answerBoxes) box->endEditing();
}

void TextBoxAnswer::TimeUp() {
  // The keyboards are closed before the frame's own handling of the timeout.
  hideKeyboards();
  LevelFrame::TimeUp();
}

}  // namespace quillby
