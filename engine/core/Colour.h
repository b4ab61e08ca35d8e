#pragma once

#include <cstdint>

namespace engine {

/// A colour whose alpha is not premultiplied. White unless told otherwise.
struct Colour {
  std::uint8_t red = 255;
  std::uint8_t green = 255;
  std::uint8_t blue = 255;
  std::uint8_t alpha = 255;

  friend constexpr bool operator==(Colour, Colour) = default;
};

}  // namespace engine
