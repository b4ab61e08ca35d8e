/*
 * Builds the surroundings of a puzzle, shares touches between the frame's buttons and the puzzle,
 * and carries a level to its win or loss. scene() sets the number and calls build(), which asks
 * the level for its FrameDef and keeps it in `def` for later choices. A win runs through
 * CompletionParticle to ReplaceMySceneMethod; a loss ends in a GameFailed overlay, by way of
 * TimeUp or settouch. puzzleFingers records which touches belong to the puzzle, so that an overlay
 * can end them.
 */
#include "Classes/frame/LevelFrame.h"

#include <algorithm>

#include "Classes/shell/CompleteScreen.h"
#include "Classes/shell/GameFailed.h"
#include "Classes/shell/GamePause.h"
#include "Classes/shell/Globals.h"
#include "Classes/shell/HelpScreen.h"
#include "Classes/shell/Progress.h"
#include "Classes/shell/demoClass.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/scene/ProgressTimer.h"

namespace quillby {
namespace {

// Sets both the filling of the bar and the scheduled TimeUp, so the two end together.
constexpr Seconds timeAllowed = 60;
constexpr Seconds failureDelay = 0.5;
constexpr int fireworksZ = 50;
constexpr int overlayZ = 51;
constexpr int hintOverlayTag = 515151;
constexpr float hintButtonX = 166 - 2 * i5_width;

/// A frame button takes a tap only at full opacity. The fade is held while the level is paused, so the button
/// comes back half a second after the overlay has closed.
void opacityDebounce(Sprite& button) {
  opacityMark(button);
  button.run(action::fadeTo(0.5, 255));
}

}  // namespace

// ---- Building

std::shared_ptr<engine::Scene> LevelFrame::scene(std::shared_ptr<LevelFrame> level, int number) {
  level->levelNumber = number;
  // Called on the finished object and not from a constructor, where the level's overrides of
  // frame() and Create_PlayArea() would not be reached.
  level->build();
  return sceneHolding(std::move(level));
}

void LevelFrame::build() {
  willDescribeFrame();
  def = frame();
  Running_Level_No = levelNumber;
  demoClass::setMainScreen(false);
  if (!def.startLog.empty()) log("%s", numbered(def.startLog, levelNumber).c_str());
  willBuildFrame();

  Sprite& backgroundSprite = createBackground(*this, skyPicture);
  pauseButton = &addPicture({"Pause_Button.png", {58 - 2 * i5_width, def.buttonsY}});
  hintButton =
      &addPicture({"Hint_Button.png", def.hintButtonParkedAt.value_or(Point{hintButtonX, def.buttonsY})});
  if (def.question) questionLabel = &addCaption(*def.question);
  for (const Caption& caption : def.captions) addCaption(caption);

  // Just one of the two calls runs. Without puzzleAfterTimer, timerFrame and timerBar are still
  // null while Create_PlayArea runs, so it must not call stopTimer.
  if (!def.puzzleAfterTimer) addPanelAndPuzzle();
  addTimer();
  if (def.puzzleAfterTimer) addPanelAndPuzzle();
  addHintCounter();

  squeeze(backgroundSprite);
  ScaleMyView_Init();
  schedule(&LevelFrame::ScaleMyView);
}

void LevelFrame::addPanelAndPuzzle() {
  const auto addDigits = [this](std::string text, Point at) {
    addCaption(
        {.text = std::move(text), .at = at, .size = 37, .colour = {255, 0, 0}, .z = def.levelPanelZ + 2});
  };
  addPicture({picture::digitPanel, {505, 747}, def.levelPanelZ});
  addDigits(std::to_string(levelNumber), {455, 750});
  addDigits("/", {495, 750});
  addDigits(std::to_string(levelCount), def.levelTotalAt);
  Create_PlayArea();
}

void LevelFrame::addTimer() {
  timerFrame = &addPicture({"Timer_Timer.png", {955 + 2 * i5_width, 699}, def.timerFrameZ});
  timerBar = &addChild(std::make_shared<engine::ProgressTimer>("Timer_Green-Part.png"), def.timerBarZ);
  timerBar->setPosition({952 + 2 * i5_width, 695});
  timerBar->progressTo(timeAllowed, 100);
  for (Sprite* part : {timerFrame, static_cast<Sprite*>(timerBar)}) {
    // One round takes 2.3 s: two of rest and 0.3 of jumping. The jump has no net distance, so the
    // parts do not wander off over the minute.
    part->run(action::repeatForever(action::sequence(action::delay(2), action::jumpBy(0.3, {}, 10, 3))));
  }
  // The bar is only a picture of the time; this call is what ends the level. Whoever stops the
  // clock has to deal with both, as stopTimer does.
  scheduleOnce(&LevelFrame::TimeUp, timeAllowed);
}

void LevelFrame::addHintCounter() {
  RemainingMinigameToPlay = std::max(RemainingMinigameToPlay, 0);
  Sprite& hintCounterBack = hintButton->addChild(Sprite::create("Minigame_Counter_Back_button.png"), 3);
  hintCounterBack.setPosition({72, 10});
  hintCounterLabel = &hintCounterBack.addChild(Label::create("", {font::badge, 20, {255, 250, 0}}), 3);
  hintCounterLabel->setPosition(hintCounterBack.size().centre() + Point{0, 3});
  showHintCount();
  schedule(&LevelFrame::updatecoinmain);
}

Sprite& LevelFrame::addPicture(const Picture& picture) {
  Sprite& sprite = addChild(Sprite::create(picture.name), picture.z);
  sprite.setPosition(picture.at);
  return sprite;
}

void LevelFrame::addPictures(const std::vector<Picture>& pictures) {
  for (const Picture& picture : pictures) addPicture(picture);
}

Numbered<Sprite> LevelFrame::addNumbered(const std::string& pattern, const std::vector<Point>& points,
                                         int z) {
  Numbered<Sprite> sprites;
  for (const Point at : points) {
    // The first point finds no sprites yet and gets number 1. That number picks the picture,
    // becomes the tag and is the index in the result.
    const int k = sprites.size() + 1;
    sprites.add(addPicture({numbered(pattern, k), at, z})).setTag(k);
  }
  return sprites;
}

Label& LevelFrame::addCaption(const Caption& caption) {
  Label& label =
      addChild(Label::create(caption.text, {font::rounded, caption.size, caption.colour}), caption.z);
  label.setPosition(caption.at);
  return label;
}

void LevelFrame::unparkHintButton() { hintButton->setPosition({hintButtonX, def.buttonsY}); }

// ---- Every frame

void LevelFrame::updatecoinmain() {
  // The stored count overwrites the global one in each frame, so a lasting change has to go
  // through the store.
  RemainingMinigameToPlay = stored(setting::hintsLeft);
  showHintCount();
}

void LevelFrame::showHintCount() { hintCounterLabel->setText(std::to_string(RemainingMinigameToPlay)); }

void LevelFrame::ScaleMyView() { followHostScale(def.staysSqueezed ? ScaleingRatio : 1); }

// ---- Touches

void LevelFrame::onTouchBegan(const Touch& touch) {
  touchLocation = touch.location;
  willHandleTouch();
  if (takesTap(*pauseButton)) {
    pressPause();
  } else if (takesTap(*hintButton)) {
    pressHint();
  } else {
    // A touch on a button that is still fading also ends up here, since takesTap refuses it. The
    // finger is entered before the puzzle hears of it: if the puzzle fails the level during this
    // very call, pauseForOverlay must find the finger to cancel it.
    puzzleFingers.insert(touch.finger);
    puzzleTouchBegan(touch.finger);
  }
}

void LevelFrame::onTouchMoved(const Touch& touch) {
  touchLocation = touch.location;
  if (def.logsTouchMoves) log("\n%1f*POSX,%1f*POSY", touchLocation.x, touchLocation.y);
  if (puzzleFingers.contains(touch.finger)) puzzleTouchMoved(touch.finger);
}

void LevelFrame::onTouchEnded(const Touch& touch) {
  touchLocation = touch.location;
  if (def.logsTouchEndFirst) logTouchEnd();
  // The finger is erased before the puzzle is told, so an overlay opened by this lift does not
  // cancel the same touch as well.
  if (puzzleFingers.erase(touch.finger) != 0) puzzleTouchEnded(touch.finger);
  if (!def.logsTouchEndFirst) logTouchEnd();
}

void LevelFrame::onTouchCancelled(int finger) {
  // The erasing also ends the loop in pauseForOverlay, which calls this until the set is empty.
  if (puzzleFingers.erase(finger) != 0) puzzleTouchCancelled(finger);
}

bool LevelFrame::takesTap(const Sprite& button) const { return isTouched(button) && !hasOpacityMark(button); }

void LevelFrame::pressPause() {
  willPressFrameButton();
  if (def.buttonSounds.pause) playEffect(sound::button);
  opacityDebounce(*pauseButton);
  pauseForOverlay(std::make_shared<GamePause>());
}

void LevelFrame::pressHint() {
  willPressFrameButton();
  demoClass::Coin_check();
  const bool hasHint = stored(setting::hintsLeft) > 0;
  if (hasHint ? def.buttonSounds.hint : def.buttonSounds.noHintLeft) playEffect(sound::button);
  // With no hint left, nothing opens and the button is not dimmed, so it can be tapped again at
  // once.
  if (!hasHint) return;

  opacityDebounce(*hintButton);
  const auto help = std::make_shared<HelpScreen>(hintStage());
  help->setTag(hintOverlayTag);
  pauseForOverlay(help);
  addToStored(setting::hintsLeft, -1);
  updatecoinmain();  // By hand, since the level is paused.
}

void LevelFrame::openOverlay(std::shared_ptr<Node> overlay) { addChild(std::move(overlay), overlayZ); }

void LevelFrame::pauseForOverlay(std::shared_ptr<Node> overlay) {
  // The overlay becomes a child of this level, so the pause has to come before it is added, or it
  // would be held too.
  pauseLevelTree(*this);
  // A finger that is down must neither go on playing under the overlay nor be lifted there: its touch ends
  // here, as if the system had taken it.
  while (!puzzleFingers.empty()) onTouchCancelled(*puzzleFingers.begin());
  openOverlay(std::move(overlay));
}

// ---- Losing

void LevelFrame::TimeUp() {
  constexpr const char* line = "Time Finished";
  // A finger that is already down must not solve the level under the overlay.
  setTouchEnabled(false);
  log("%s", line);
  store(setting::successesInARow, 0);
  if (!def.logsTimeUpOnce) log("%s", line);
  pauseForOverlay(std::make_shared<GameFailed>());
}

void LevelFrame::settouch() { showFailure(); }

void LevelFrame::showFailure() { openOverlay(std::make_shared<GameFailed>()); }

void LevelFrame::delayedFailure(Failure form) {
  setTouchEnabled(false);
  switch (form) {
    case Failure::timeUpCalled:
      // The regular time-out stays scheduled. With less than half a second on the clock it fires
      // first, and its pause holds this action.
      run(action::sequence(action::delay(failureDelay), action::call([this] { TimeUp(); })));
      break;
    case Failure::timeUpRescheduled:
      // The old time-out is removed first, so that only the one half a second from now remains.
      unschedule(&LevelFrame::TimeUp);
      scheduleOnce(&LevelFrame::TimeUp, failureDelay);
      break;
    case Failure::bySettouch:
      scheduleOnce(&LevelFrame::settouch, failureDelay);
      break;
  }
}

void LevelFrame::stopTimer() {
  timerBar->stopAllActions();
  timerFrame->stopAllActions();
  unschedule(&LevelFrame::TimeUp);
}

// ---- Winning

void LevelFrame::succeed() {
  setTouchEnabled(false);
  CompletionParticle();
}

void LevelFrame::succeedAfter(Seconds delay) {
  setTouchEnabled(false);
  // Without this, a delay of 1 s begun with 0.5 s on the clock would turn a solved level into a
  // lost one.
  cancelTimeOut();
  scheduleOnce(&LevelFrame::CompletionParticle, delay);
}

void LevelFrame::cancelTimeOut() { unschedule(&LevelFrame::TimeUp); }

void LevelFrame::CompletionParticle() {
  // Repeats what succeedAfter has done, but succeed() leaves the time-out scheduled, and it could
  // otherwise fire during the two seconds of fireworks.
  cancelTimeOut();
  addChild(engine::ParticleSystem::create("Z_grapeFireworks.plist"), fireworksZ).setPosition(screenCentre);
  playEffect(sound::success);
  run(action::sequence(action::delay(2), action::call([this] { ReplaceMySceneMethod(); })));
}

void LevelFrame::ReplaceMySceneMethod() {
  if (handledMark(*hintButton)) return;
  willCountSuccess();
  addToStored(setting::successesInARow, 1);
  // The count already includes this win. Equality means that a streak running past bonusSuccesses
  // does not earn the screen again by its length; levels 5, 10, 15 and so on show it in any case.
  if (stored(setting::successesInARow) == bonusSuccesses || levelNumber % 5 == 0) {
    pauseForOverlay(CompleteScreen::create());
  } else {
    ReplaceScene(levelNumber + 1);
  }
}

}  // namespace quillby
