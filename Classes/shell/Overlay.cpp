/*
 * Builds the dimmed panel that lies over a level and handles the ways out of it: closing lets the
 * level go on, while home replaces the whole scene with the title.
 */
#include "Classes/shell/Overlay.h"

#include "Classes/shell/Router.h"
#include "Classes/shell/Screen.h"
#include "Classes/shell/Sounds.h"

namespace quillby {

void Overlay::addDimBackground() {
  constexpr const char* dim = "Pause_black-bg.png";
  MenuItem& dimBackgroundItem = createButton(*this, dim, dim, onBg, screenCentre);
  // Widened because the level, and the overlay with it, is squeezed.
  dimBackgroundItem.setScaleX(1.5F * baseScale);
}

void Overlay::addButton(const std::string& picture, designPoint at, MenuItem::Handler handler) {
  createButton(*this, picture, picture, std::move(handler), at);
}

void Overlay::spend(MenuItem& item) {
  playEffect(sound::button);
  item.setEnabled(false);
}

void Overlay::close() {
  // The parent is the level, so the overlay must still be attached to it here.
  resumeLevelTree(*parent());
  setPosition(ParkedOverlayPosition);
}

void Overlay::onHome(MenuItem& item) {
  spend(item);
  showTitle();
}

}  // namespace quillby
