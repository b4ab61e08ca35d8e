#include "Classes/shell/GamePause.h"

#include "Classes/shell/Globals.h"
#include "Classes/shell/Router.h"
#include "Classes/shell/Sounds.h"
#include "Classes/shell/demoClass.h"

namespace quillby {
namespace {

const char* soundPicture() { return music == 1 ? "Pause_soundon.png" : "Pause_soundof.png"; }

void onSound(MenuItem& item) {
  playEffect(sound::button);
  switchSound(music != 1);
  static_cast<engine::MenuItemSprite&>(item).setPictures(soundPicture(), soundPicture());
}

void onShare(MenuItem& /*item*/) {
  playEffect(sound::button);
  demoClass::Open_Share_Sheet();
}

}  // namespace

GamePause::GamePause() : Overlay(sound::button) {
  createSprite(*this, "Pause_popup.png", screenCentre);
  addExitButton("Pause_home.png", {512, 450}, showTitle);
  addButton("Pause_share.png", {1e10F, 450}, onShare);  // Beyond any screen: there is nothing to share.
  addButton(soundPicture(), {400, 320}, onSound);
  addExitButton("Pause_resume.png", {610, 320}, [this] { close(); });
}

}  // namespace quillby
