#pragma once

#include <map>
#include <string>

#include "art/kit/Drawing.h"

namespace art {

/// The parts of the boy by name, each with the joint of its bone at the origin. Limbs point down, and one
/// drawing serves both of a pair.
std::map<std::string, Drawing> boyPictures();

}  // namespace art
