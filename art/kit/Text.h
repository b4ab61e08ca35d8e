// Lettering.
#pragma once

#include <string_view>

#include "art/kit/Path.h"

namespace art {

enum class Weight { medium, semiBold, bold };
enum class Align { left, centre, right };

struct TextStyle {
  float size = 40;  ///< As a label's font size: capitals are about 0.7 of it.
  Colour colour = palette::ink;
  Colour outline = palette::clear;
  Weight weight = Weight::semiBold;
  float wrap = 0;  ///< The width at which lines break; 0 breaks them only at '\n'.
  Align align = Align::centre;
};

/// Text centred on the origin by the height of its capitals, so that words placed at one height share a
/// baseline. To fit a box, follow it with `shrunkTo`. A character that the fonts lack is an error.
Drawing text(std::string_view words, const TextStyle& style);
Drawing text(std::string_view words, float size = 40, Colour colour = palette::ink);

/// Light text with a dark outline, which reads on the sky and on any picture.
Drawing outlinedText(std::string_view words, float size = 40, Colour colour = palette::white);

/// The outlines of the letters, to fill with a gradient or to cut with.
Path lettering(std::string_view words, const TextStyle& style);

}  // namespace art
