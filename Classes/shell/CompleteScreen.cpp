/*
 * Does its bookkeeping while it is being built, then waits for one of two buttons. Home leads to
 * the title, and Next starts the level that the constructor left in Running_Level_No. That number
 * may be one past the last level, which goToNextLevel takes as the sign to start over from the
 * title.
 */
#include "Classes/shell/CompleteScreen.h"

#include <algorithm>

#include "Classes/shell/Globals.h"
#include "Classes/shell/Progress.h"
#include "Classes/shell/Router.h"
#include "Classes/shell/Sounds.h"
#include "Classes/shell/UiHelpers.h"
#include "Classes/shell/demoClass.h"
#include "engine/effects/SkeletonAnimation.h"

namespace quillby {
namespace {

void goToNextLevel() {
  if (Running_Level_No <= levelCount) {
    ReplaceScene(Running_Level_No);
    return;
  }
  Running_Level_No = 1;
  store(setting::levelToPlay, 1);
  showTitle();
}

}  // namespace

CompleteScreen::CompleteScreen() {
  store(setting::successesInARow, 0);
  log("%d", stored(setting::hintsLeft));
  // The cap keeps the result at levelCount + 1 at most, even if the stored number is too high.
  // After the last level, Running_Level_No is levelCount + 1 while 1 is stored, so the next
  // session starts at the first level.
  Running_Level_No = std::min(stored(setting::levelToPlay), levelCount) + 1;
  store(setting::levelToPlay, Running_Level_No > levelCount ? 1 : Running_Level_No);
  demoClass::Full_Ad_Show();

  createBackground(*this, skyPicture);
  createSprite(*this, "Fb_Congratulation-text.png", {525, 679});
  homeButton = &createSprite(*this, "Fb_Home-Button.png", {75, 688});
  nextButton = &createSprite(*this, "Fb_Next-Button.png", {948, 688});
  createSprite(*this, "Fb_Beg.png", {253, 292});
  createSprite(*this, "YouGotHint.png", {256, 507});
  auto& characterSkeleton = addChild(engine::SkeletonAnimation::create("boy.json", "boy.atlas"));
  characterSkeleton.setAnimation("clapping with blinks", true);
  characterSkeleton.setPosition({622, 71});

  addToStored(setting::hintsLeft, 1);
  log("%d", stored(setting::hintsLeft));
}

void CompleteScreen::onTouchBegan(const Touch& touch) {
  // Kept first, because isTouched is given only the sprite.
  touchLocation = touch.location;
  if (isTouched(*homeButton)) {
    playEffect(sound::button);
    showTitle();
    setTouchEnabled(false);
  }
  if (isTouched(*nextButton) && !handledMark(*homeButton)) {
    playEffect(sound::button);
    goToNextLevel();
  }
}

void CompleteScreen::onTouchEnded(const Touch& touch) {
  touchLocation = touch.location;
  logTouchEnd();
}

}  // namespace quillby
