#pragma once

#include <string>

#include "art/sound/Synth.h"

namespace art {

/// The bytes of an MP3 file that decodes to exactly as many samples as the track has.
std::string encodeMp3(const Track& track);

}  // namespace art
