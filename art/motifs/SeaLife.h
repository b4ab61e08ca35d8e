// Sea creatures with friendly faces, each about 100 wide and centred on the origin.
#pragma once

#include "art/kit/Drawing.h"

namespace art {

Drawing smilingOctopus(Colour colour);
Drawing smilingCrab();

}  // namespace art
