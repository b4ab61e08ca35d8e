// The round buttons of the title, the frame and the overlays, and the signs on them.
#pragma once

#include "art/kit/Drawing.h"

namespace art {

/// A glossy round button. `sign` is drawn about the origin, for a button 100 across.
Drawing roundButton(float diameter, Colour colour, const Drawing& sign);

Drawing homeButton(float diameter);
Drawing playButton(float diameter);
Drawing soundButton(float diameter, bool on);

}  // namespace art
