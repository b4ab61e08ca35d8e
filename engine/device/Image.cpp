#include "engine/device/Image.h"

#include <SDL.h>

namespace engine {

void ImageDeleter::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }

Image makeImage(int width, int height) {
  return Image(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
}

}  // namespace engine
