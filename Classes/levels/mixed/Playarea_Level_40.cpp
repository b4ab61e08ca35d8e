/*
 * Plays a memory game in two phases. Three objects are shown until OK is tapped; then they shrink
 * away and eight candidates grow in. Each pick strikes its tag off memorisedIds and raises the tap
 * count, and when the count reaches the number of shown ids, an empty list means a win.
 */
#include "Classes/frame/LevelFrame.h"
#include "Classes/levels/mixed/Level40Layout.h"

namespace quillby {
namespace {

using level40::shownIds;

/// Three toys to remember, and then to find among eight with three taps.
class Playarea_Level_40 final : public LevelFrame {
  static constexpr const char* objectPictures = "Level40_Object-%d.png";
  static constexpr Seconds swapTime = 0.3;

  FrameDef frame() const override {
    return {.question = Caption{"Memorize objects then tap OK.", {536, 625}},
            .timerFrameZ = 10,
            .hintButtonParkedAt = Point{16600, 705}};
  }

  void Create_PlayArea() override {
    okButton = &addPicture({"Level40_OK_Button.png", {526, 200}});
    popIn(*okButton);
    for (const float x : {280.0F, 533.0F, 775.0F}) {
      // The list's size before the add is the index of the next id, so the objects from left to
      // right take ids 0, 1 and 2 of shownIds.
      const int id = shownIds[shownObjects.size()];
      popIn(shownObjects.add(addPicture({numbered(objectPictures, id), {x, 412}})));
    }

    std::vector<Point> points;
    for (const float y : {473.0F, 227.0F}) {
      for (const float x : {160.0F, 400.0F, 640.0F, 880.0F}) points.push_back({x, y});
    }
    answerObjects = addNumbered(objectPictures, points);
    // Visibility doubles as the phase flag: puzzleTouchBegan() ignores candidates until
    // startAnswerPhase() shows them.
    for (Sprite* object : answerObjects) object->setVisible(false);
  }

  void puzzleTouchBegan(int /*finger*/) override {
    if (isTouched(*okButton)) return startAnswerPhase();
    for (Sprite* object : answerObjects) {
      if (object->isVisible() && isTouched(*object)) pick(*object);
    }
    if (answerTapCount == std::ssize(shownIds)) judge();
  }

  void startAnswerPhase() {
    TapSound();
    questionLabel->setText("Tap the memorized objects.");
    unparkHintButton();
    okButton->run(action::scaleTo(swapTime, 0, Ease::backIn));
    for (Sprite* object : shownObjects) object->run(action::scaleTo(swapTime, 0, Ease::backIn));
    for (Sprite* object : answerObjects) {
      object->setVisible(true);
      // Starting from nothing keeps the candidates unseen for the 0.3 seconds in which the old
      // objects shrink.
      object->setScale(0);
      object->run(
          action::sequence(action::delay(swapTime), action::scaleTo(swapTime, meanScale, Ease::backOut)));
    }
  }

  void pick(Sprite& object) {
    TapSound();
    // A tap may catch the object still growing, so that action is stopped and the full size is set
    // below.
    object.stopAllActions();
    // A second tap on the same object erases nothing and gets no spin, but still uses up one of
    // the three taps.
    if (std::erase(memorisedIds, object.tag()) > 0) answerSpin(object, 0.2);
    object.setScale(baseScale);
    answerPulse(object, 0.15);
    log("Counter %d", ++answerTapCount);
  }

  void judge() {
    // Empty means that the three taps hit three different memorised objects.
    if (memorisedIds.empty()) {
      log("Game Complete");
      succeed();
    } else {
      log("Game Failed");
      delayedFailure();
    }
  }

  Sprite* okButton = nullptr;
  Numbered<Sprite> shownObjects;
  Numbered<Sprite> answerObjects;
  std::vector<int> memorisedIds{shownIds.begin(), shownIds.end()};  ///< Those still to be found.
  int answerTapCount = 0;
};

REGISTER_LEVEL(Playarea_Level_40);

}  // namespace
}  // namespace quillby
