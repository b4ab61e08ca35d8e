/*
 * Records the failure as the overlay is built, then offers two ways out. Restart loads
 * Running_Level_No again, which is unchanged here, so the same level starts from its beginning.
 */
#include "Classes/shell/GameFailed.h"

#include "Classes/shell/Globals.h"
#include "Classes/shell/Progress.h"
#include "Classes/shell/Router.h"
#include "Classes/shell/Sounds.h"

namespace quillby {

void GameFailed::createActor() {
  playEffect(sound::failure);
  store(setting::successesInARow, 0);
  addDimBackground();
  createSprite(*this, "FailedText.png", {510, 450});
  addButton("Failed_Home-Button.png", {400, 210}, onHome);
  addButton("Failed_Restart-Button.png", {610, 210}, onRestart);
}

void GameFailed::onRestart(MenuItem& item) {
  spend(item);
  ReplaceScene(Running_Level_No);
}

}  // namespace quillby
