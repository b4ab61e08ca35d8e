#include "Classes/shell/HelpScreen.h"

#include <fmt/core.h>

#include "Classes/shell/Globals.h"
#include "Classes/shell/Sounds.h"

namespace quillby {

HelpScreen::HelpScreen(std::optional<int> stage) : Overlay(sound::button) {
  const std::string picture = stage ? fmt::format("HelpScreen_{}_{}.png", Running_Level_No, *stage)
                                    : fmt::format("HelpScreen_{}.png", Running_Level_No);
  createSprite(*this, picture, screenCentre);
  addExitButton("Help_CloseButton.png", {960, 655}, [this] { close(); });
}

}  // namespace quillby
