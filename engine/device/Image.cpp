#include "engine/device/Image.h"

#include <SDL.h>

namespace engine {

void ImageDeleter::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }

Image makeImage(int width, int height) {
  return Image(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
}

Image resized(SDL_Surface& source, int width, int height) {
  // SDL only filters pixels of four bytes.
  if (source.format->BytesPerPixel != 4) {
    const Image widened(SDL_ConvertSurfaceFormat(&source, SDL_PIXELFORMAT_ARGB8888, 0));
    return widened ? resized(*widened, width, height) : nullptr;
  }
  Image copy(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, source.format->format));
  if (!copy || SDL_SoftStretchLinear(&source, nullptr, copy.get(), nullptr) != 0) return nullptr;
  return copy;
}

}  // namespace engine
