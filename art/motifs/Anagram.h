#pragma once

#include <string_view>

#include "art/kit/Drawing.h"

namespace art {

/// The jumbled letters above the word, each in the same colour in both. Throws unless they match.
Drawing unscrambled(std::string_view jumble, std::string_view word);

}  // namespace art
