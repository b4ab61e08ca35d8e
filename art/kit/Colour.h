// Colours, the game's palette, and gradients.
#pragma once

#include <vector>

#include "engine/core/Geometry.h"

namespace art {

using engine::Point;
using engine::Rect;
using engine::Size;

/// A colour with straight alpha; each channel runs from 0 to 1.
struct Colour {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 1;

  friend constexpr bool operator==(Colour, Colour) = default;

  constexpr Colour withAlpha(float alpha) const { return {r, g, b, alpha}; }

  /// The colour `amount` (0 to 1) of the way to `other`.
  constexpr Colour mixed(Colour other, float amount) const {
    return {r + (other.r - r) * amount, g + (other.g - g) * amount, b + (other.b - b) * amount,
            a + (other.a - a) * amount};
  }
  constexpr Colour lighter(float amount = 0.3F) const { return mixed({1, 1, 1, a}, amount); }

  /// Darkens the weaker channels faster, which keeps a shade rich where black would turn it muddy.
  constexpr Colour darker(float amount = 0.2F) const {
    return mixed({r * r * 0.3F, g * g * 0.15F, b * b * 0.25F, a}, amount);
  }
};

/// The opaque colour 0xRRGGBB.
constexpr Colour rgb(unsigned hex) {
  const auto channel = [hex](int shift) { return static_cast<float>(hex >> shift & 0xFF) / 255; };
  return {channel(16), channel(8), channel(0)};
}

namespace palette {
inline constexpr Colour ink = rgb(0x23304D);
inline constexpr Colour cream = rgb(0xFFF8E7);  ///< The face of a card.
inline constexpr Colour edge = rgb(0xE2C98F);   ///< The lip of a card.
inline constexpr Colour sand = rgb(0xF1E4C3);   ///< A hollow in a card.
inline constexpr Colour navy = rgb(0x24568F);   ///< A tray.
inline constexpr Colour deepSky = rgb(0x2668B8);
inline constexpr Colour sky = rgb(0x3FA7D6);
inline constexpr Colour paleBlue = rgb(0xBFE5FF);
inline constexpr Colour blue = rgb(0x2F8CF0);
inline constexpr Colour teal = rgb(0x1FBFB4);
inline constexpr Colour green = rgb(0x41C46B);
inline constexpr Colour yellow = rgb(0xFFD23F);
inline constexpr Colour orange = rgb(0xFF9F43);
inline constexpr Colour red = rgb(0xF8312F);
inline constexpr Colour pink = rgb(0xFF7FB0);
inline constexpr Colour purple = rgb(0x8D65C5);
inline constexpr Colour brown = rgb(0xA56953);
inline constexpr Colour grey = rgb(0x9AA5B8);
inline constexpr Colour white = rgb(0xFFFFFF);
inline constexpr Colour black = rgb(0x000000);
inline constexpr Colour shadow = ink.withAlpha(0.2F);
inline constexpr Colour clear = white.withAlpha(0);
}  // namespace palette

/// What a shape is painted with: a colour, or a gradient laid over the shape's box.
struct Paint {
  enum class Kind { flat, downwards, rightwards, outwards };

  Paint(Colour colour);  // NOLINT(google-explicit-constructor): a colour is the usual paint.
  Paint(Kind direction, std::vector<Colour> stops);

  Kind kind;
  std::vector<Colour> colours;  ///< Evenly spaced.
};

/// A gradient from the top of a shape to its bottom.
Paint downwards(Colour top, Colour bottom);
/// A gradient from the left of a shape to its right.
Paint rightwards(Colour left, Colour right);
/// A gradient from the middle of a shape to its rim.
Paint outwards(Colour middle, Colour rim);

}  // namespace art
