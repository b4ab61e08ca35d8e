// What the screens share while the game runs. None of it is stored.
#pragma once

#include <atomic>

namespace quillby {

/// The level being played; on the complete screen, the one after it.
extern int Running_Level_No;

/// The copy of the stored hint count that the hint button shows.
extern int RemainingMinigameToPlay;

/// How much of the window's width a screen takes.
extern float ScaleingRatio;

/// The height that the host wants a screen to have, in per cent, and its request to animate to that.
/// The host's thread writes them, the value first.
extern std::atomic<float> ScalePixels;
extern std::atomic<bool> IsScaleWithAnimation;

/// The sound switch: 1 on, 0 off.
extern int music;

/// The stages that the two three-stage levels have reached.
extern int level_no58;
extern int level_no59;

/// How far the corner buttons are moved outwards.
inline constexpr float i5_width = 0;

/// Puts all of the above back as they were when the library was loaded.
void resetGlobals();

}  // namespace quillby
