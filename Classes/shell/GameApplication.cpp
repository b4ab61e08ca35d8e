/*
 * Brings the game up in launch and ends on the title screen. First-run defaults are stored before
 * the hint count is read, and the scale, fonts and music are set before the first screen is shown.
 * The destructor puts the globals back, so another application object in the same process starts
 * from their initial values.
 */
#include "Classes/shell/GameApplication.h"

#include <algorithm>
#include <array>
#include <optional>

#include "Classes/shell/Basics.h"
#include "Classes/shell/Globals.h"
#include "Classes/shell/Progress.h"
#include "Classes/shell/Router.h"
#include "Classes/shell/Sounds.h"
#include "engine/scene/Director.h"

namespace quillby {
namespace {

using engine::director;

struct ScreenRatio {
  Size frame;
  float ratio;
  const char* logLine = nullptr;
};

constexpr const char* largePhoneLine = "TEst1 Done GALXY S4";
constexpr std::array<ScreenRatio, 6> ScreenRatioTable{{
    {{600, 1024}, 0.82F},
    {{1080, 1776}, 0.82F},
    {{540, 960}, 0.80F, "S4 MINI"},
    {{1080, 1920}, 0.80F, largePhoneLine},
    {{720, 1280}, 0.80F, largePhoneLine},
    {{800, 1280}, 0.85F, largePhoneLine},
}};

float chooseSqueeze(Size frame) {
  // Width and height must both match exactly. A frame of 1080 by 1920 gives 0.80, while the same
  // screen on its side finds no row and gets 0.85.
  const auto* row = std::ranges::find(ScreenRatioTable, frame, &ScreenRatio::frame);
  if (row == ScreenRatioTable.end()) return 0.85F;
  if (row->logLine != nullptr) log("%s", row->logLine);
  return row->ratio;
}

/// Light text gets a dark outline and pure blue a white one: no background gives both enough contrast.
std::optional<Colour> outlineFor(Colour text) {
  if (text == captionBlue) return Colour{};
  // The weights add up to 1000, so the result stays within 0 to 255. Yellow (255, 255, 0) gives
  // 225 and gets the dark outline. Pure blue gives only 29 and would get none, hence its own test
  // above.
  const int brightness = (299 * text.red + 587 * text.green + 114 * text.blue) / 1000;
  if (brightness > 180) return Colour{0x23, 0x30, 0x4D};
  return std::nullopt;
}

}  // namespace

GameApplication::~GameApplication() { resetGlobals(); }

bool GameApplication::launch() {
  storeFirstRunDefaults();

  const Size frame = director().frameSize();
  log("SCREEN SIZE :: %f %f", frame.width, frame.height);
  director().setDesignSize(designSize);
  ScaleingRatio = chooseSqueeze(frame);

  RemainingMinigameToPlay = stored(setting::hintsLeft);
  log("%d", RemainingMinigameToPlay);

  // The plain font only gives hidden letters their hit boxes, where every letter must be equally wide.
  engine::fonts().setFaces({{font::plain, "DejaVuSansMono.ttf"}, {.file = "Fredoka-Medium.ttf"}});
  engine::fonts().setOutlines(outlineFor);
  startMusic();
  director().setFrameInterval(1.0 / 60);
  showTitle();
  return true;
}

void GameApplication::didEnterBackground() { director().stopAnimation(); }
void GameApplication::willEnterForeground() { director().startAnimation(); }

}  // namespace quillby
