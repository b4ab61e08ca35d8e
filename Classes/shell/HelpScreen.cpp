/*
 * Chooses the hint picture by level and, where given, by stage: level 58 at stage 2 shows
 * HelpScreen_58_2.png, and level 12 without a stage shows HelpScreen_12.png. The close button ends
 * the overlay.
 */
#include "Classes/shell/HelpScreen.h"

#include <fmt/core.h>

#include "Classes/shell/Globals.h"
#include "Classes/shell/Sounds.h"

namespace quillby {

void HelpScreen::createActor(std::optional<int> stage) {
  playEffect(sound::button);
  addDimBackground();
  const std::string picture = stage ? fmt::format("HelpScreen_{}_{}.png", Running_Level_No, *stage)
                                    : fmt::format("HelpScreen_{}.png", Running_Level_No);
  createSprite(*this, picture, screenCentre);
  addButton("Help_CloseButton.png", {960, 655}, [this](MenuItem& item) { onClose(item); });
}

void HelpScreen::onClose(MenuItem& item) {
  spend(item);
  close();
}

}  // namespace quillby
