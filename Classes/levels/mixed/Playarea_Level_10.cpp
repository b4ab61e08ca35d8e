#include <algorithm>

#include "Classes/frame/LevelFrame.h"
#include "Classes/levels/mixed/Level10Layout.h"

namespace quillby {
namespace {

using level10::Word;
using level10::words;

/// A word search. A word is found by one swipe that passes over all its letters in order.
class Playarea_Level_10 final : public LevelFrame {
  FrameDef frame() const override {
    return {.question = Caption{"Search the Words.", {536, 680}},
            .timerFrameZ = 10,
            .puzzleAfterTimer = true,
            .startLog = "My Level is %d"};
  }

  void Create_PlayArea() override {
    addPicture({"Level10_Bg.png", level10::pictureCentre});
    for (const Word& word : words) {
      strikeLines.add(addHidden({"Level10_Liner.png", {level10::listX, word.listY}}, level10::strikeScale));
    }
    for (const Word& word : words) {
      wordRings.add(addHidden({"Level10_Ring.png", word.ringPoint}, {word.ringScaleX, level10::ringScaleY}))
          .setRotation(word.ringRotation);
    }
    log("%s", std::string(words.front().text).c_str());
    for (const Word& word : words) wordLetters.push_back(addLetters(word));
  }

  Sprite& addHidden(const Picture& picture, Point scale) {
    Sprite& sprite = addPicture(picture);
    sprite.setScale(scale.x, scale.y);
    sprite.setVisible(false);
    return sprite;
  }

  /// The letters that the player sees are in the picture. These are never shown: they are the hit areas.
  Numbered<Label> addLetters(const Word& word) {
    Numbered<Label> letters;
    for (const char character : word.text) {
      log("Character %c", character);
      Label& letter = addChild(Label::create({character}, {font::plain, 40}));
      letter.setPosition(word.letterPoints[letters.size()]);
      letter.setVisible(false);
      letters.add(letter);
    }
    return letters;
  }

  const Numbered<Label>& lettersOf(int word) const { return wordLetters[word - 1]; }

  // A swipe belongs to the finger that began it. Other fingers do nothing until it lifts.
  bool isSwiping(int finger) const { return activeWord != 0 && finger == swipingFinger; }

  void puzzleTouchBegan(int finger) override {
    for (int word = 1; word <= strikeLines.size() && activeWord == 0; ++word) {
      // A found word's letters are parked, so it cannot be begun again.
      if (!isTouched(lettersOf(word)[1])) continue;
      TapSound();
      activeWord = word;
      swipingFinger = finger;
      markedCount = 1;
    }
  }

  void puzzleTouchMoved(int finger) override {
    if (!isSwiping(finger)) return;
    const Numbered<Label>& letters = lettersOf(activeWord);
    while (markedCount < letters.size() && isTouched(letters[markedCount + 1])) ++markedCount;
  }

  void puzzleTouchEnded(int finger) override {
    if (activeWord != 0 && !isSwiping(finger)) return;
    if (activeWord != 0 && markedCount == lettersOf(activeWord).size()) showFound(activeWord);
    activeWord = 0;
    if (std::ranges::all_of(strikeLines, &Node::isVisible)) {
      log("GameComplete");
      succeed();
    }
  }

  void puzzleTouchCancelled(int finger) override {
    if (isSwiping(finger)) activeWord = 0;
  }

  void showFound(int word) {
    for (Label* letter : lettersOf(word)) offScreenPark(*letter, {64564, 64654});
    strikeLines[word].setVisible(true);
    wordRings[word].setVisible(true);
    TapSound();
  }

  std::vector<Numbered<Label>> wordLetters;
  Numbered<Sprite> strikeLines;
  Numbered<Sprite> wordRings;
  int activeWord = 0;     ///< The word being swiped, or 0.
  int swipingFinger = 0;  ///< The finger that began it.
  int markedCount = 0;    ///< How many of its letters the finger has passed.
};

REGISTER_LEVEL(Playarea_Level_10);

}  // namespace
}  // namespace quillby
