/*
 * Holds the values that the screens share. Each initial value is written again in resetGlobals, so
 * a change must be made in both places.
 */
#include "Classes/shell/Globals.h"

namespace quillby {

int Running_Level_No = 0;
int RemainingMinigameToPlay = 0;
float ScaleingRatio = 1;
std::atomic<float> ScalePixels = 100;
std::atomic<bool> IsScaleWithAnimation = false;
int music = 1;
int level_no58 = 0;
int level_no59 = 0;

void resetGlobals() {
  Running_Level_No = RemainingMinigameToPlay = level_no58 = level_no59 = 0;
  ScaleingRatio = 1;
  ScalePixels = 100;
  IsScaleWithAnimation = false;
  music = 1;
}

}  // namespace quillby
