#pragma once

#include <memory>

struct SDL_Surface;

namespace engine {

struct ImageDeleter {
  void operator()(SDL_Surface* surface) const;
};

/// Pixels in memory, or nothing.
using Image = std::unique_ptr<SDL_Surface, ImageDeleter>;

/// A new, transparent image, of four bytes a pixel: red, green, blue and alpha.
Image makeImage(int width, int height);

/// A smoothly scaled copy of an image of that layout.
Image resized(SDL_Surface& source, int width, int height);

}  // namespace engine
