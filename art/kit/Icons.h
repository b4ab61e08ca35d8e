// Animals and things, from the icon package.
#pragma once

#include <string_view>
#include <vector>

#include "art/kit/Drawing.h"

namespace art {

/// The icon, as large as fits a square of `side`, with its box tight round it. An unknown name is an error.
Drawing icon(std::string_view name, float side = 100);

/// The icon with its main colour, and the lighter and darker shades of that, changed to `colour`.
Drawing recolouredIcon(std::string_view name, float side, Colour colour);

struct ColourSwap {
  Colour from;
  Colour to;  ///< `palette::clear` removes the parts.
};

/// The icon with exactly these colours exchanged. One that it does not use is an error, which lists its own.
Drawing repaintedIcon(std::string_view name, float side, const std::vector<ColourSwap>& swaps);

/// SVG elements in a view box of `size` (there y points down), centred on the origin. Not for text.
Drawing svg(std::string_view elements, Size size);

}  // namespace art
