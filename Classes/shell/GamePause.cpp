/*
 * Lays out the pause menu and handles its buttons. The sound button takes its picture from the
 * global music, both when the menu is built and after each switch, so that the two agree.
 */
#include "Classes/shell/GamePause.h"

#include "Classes/shell/Globals.h"
#include "Classes/shell/Sounds.h"
#include "Classes/shell/demoClass.h"

namespace quillby {
namespace {

const char* soundPicture() { return music == 1 ? "Pause_soundon.png" : "Pause_soundof.png"; }

}  // namespace

void GamePause::createActor() {
  playEffect(sound::button);
  addDimBackground();
  createSprite(*this, "Pause_popup.png", screenCentre);
  addButton("Pause_home.png", {512, 450}, onHome);
  addButton("Pause_share.png", {1e10F, 450}, onShare);  // Beyond any screen: there is nothing to share.
  addButton(soundPicture(), {400, 320}, onSound);
  addButton("Pause_resume.png", {610, 320}, [this](MenuItem& item) { onResume(item); });
}

void GamePause::onResume(MenuItem& item) {
  spend(item);
  close();
}

void GamePause::onSound(MenuItem& item) {
  playEffect(sound::button);
  switchSound(music != 1);
  // This must follow switchSound, since soundPicture reads the new setting. The cast relies on
  // addButton having made a sprite item.
  static_cast<engine::MenuItemSprite&>(item).setPictures(soundPicture(), soundPicture());
}

void GamePause::onShare(MenuItem& /*item*/) {
  playEffect(sound::button);
  demoClass::Open_Share_Sheet();
}

}  // namespace quillby
