#include "Classes/shell/Overlay.h"

#include "Classes/shell/Screen.h"
#include "Classes/shell/Sounds.h"

namespace quillby {

Overlay::Overlay(const char* openingSound) {
  playEffect(openingSound);
  // A button that does nothing: it takes every touch that the real buttons leave. It is widened because the
  // level, and the overlay with it, is squeezed.
  constexpr const char* dim = "Pause_black-bg.png";
  MenuItem& dimBackgroundItem = createButton(*this, dim, dim, {}, screenCentre);
  dimBackgroundItem.setScaleX(1.5F * baseScale);
}

void Overlay::addButton(const std::string& picture, Point at, MenuItem::Handler handler) {
  createButton(*this, picture, picture, std::move(handler), at);
}

void Overlay::addExitButton(const std::string& picture, Point at, std::function<void()> act) {
  addButton(picture, at, [act = std::move(act)](MenuItem& item) {
    playEffect(sound::button);
    item.setEnabled(false);
    act();
  });
}

void Overlay::close() {
  resumeLevelTree(*parent());
  setPosition(ParkedOverlayPosition);
}

}  // namespace quillby
