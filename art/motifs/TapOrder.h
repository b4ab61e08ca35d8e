// What the levels of three buttons and a tangled sentence share.
#pragma once

#include <string_view>

#include "art/kit/Drawing.h"

namespace art {

/// A named picture on a card. The game stands each one at a height of its own, `spriteY`: the picture makes
/// up for that, so that the three cards are level.
Drawing orderButton(const Drawing& picture, std::string_view name, float spriteY);

/// The three buttons in the order to tap them, with how often each is tapped.
Drawing tapOrder(const Drawing& thrice, const Drawing& next, const Drawing& last);

}  // namespace art
