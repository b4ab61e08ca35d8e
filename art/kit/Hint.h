#pragma once

#include <string_view>

#include "art/kit/Drawing.h"

namespace art {

/// The page that every hint is shown on, 760 x 540. Sheets write it with `Sheet::hint`.
Drawing hintPage(const Drawing& answer, std::string_view reason);

}  // namespace art
