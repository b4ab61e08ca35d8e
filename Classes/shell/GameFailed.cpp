#include "Classes/shell/GameFailed.h"

#include "Classes/shell/Globals.h"
#include "Classes/shell/Progress.h"
#include "Classes/shell/Router.h"
#include "Classes/shell/Sounds.h"

namespace quillby {

GameFailed::GameFailed() : Overlay(sound::failure) {
  store(setting::successesInARow, 0);
  createSprite(*this, "FailedText.png", {510, 450});
  addExitButton("Failed_Home-Button.png", {400, 210}, showTitle);
  addExitButton("Failed_Restart-Button.png", {610, 210}, [] { ReplaceScene(Running_Level_No); });
}

}  // namespace quillby
