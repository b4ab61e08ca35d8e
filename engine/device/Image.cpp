/*
 * Makes, scales and frees SDL surfaces behind an owning pointer; a failed allocation or scaling
 * comes back as null, so the result needs a check.
 */
#include "engine/device/Image.h"

#include <SDL.h>

namespace engine {

void ImageDeleter::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }

Image makeImage(int width, int height) {
  return Image(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
}

Image resized(SDL_Surface& source, int width, int height) {
  Image copy = makeImage(width, height);
  if (!copy || SDL_SoftStretchLinear(&source, nullptr, copy.get(), nullptr) != 0) return nullptr;
  return copy;
}

}  // namespace engine
