#include "art/kit/Png.h"

#include <png.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "art/kit/Canvas.h"

namespace art {
namespace {

struct Pixel {
  std::uint8_t r, g, b, a;
};

Pixel straightened(std::uint32_t argb) {
  const std::uint32_t alpha = argb >> 24;
  if (alpha == 0) return {};
  const auto channel = [&](int shift) {
    const std::uint32_t value = argb >> shift & 0xFF;
    return static_cast<std::uint8_t>(alpha == 255 ? value
                                                  : std::min(255U, (value * 255 + alpha / 2) / alpha));
  };
  return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

/// Gives each clear pixel the colour of its most solid neighbour. Filtering mixes the two, and black there
/// would show as a dark fringe.
void bleedEdges(std::vector<Pixel>& pixels, int width, int height) {
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      Pixel& pixel = pixels[y * width + x];
      if (pixel.a != 0) continue;
      Pixel best{};
      for (int v = std::max(y - 1, 0); v <= std::min(y + 1, height - 1); ++v) {
        for (int u = std::max(x - 1, 0); u <= std::min(x + 1, width - 1); ++u) {
          if (pixels[v * width + u].a > best.a) best = pixels[v * width + u];
        }
      }
      pixel = {best.r, best.g, best.b, 0};
    }
  }
}

}  // namespace

std::string encodePng(const Canvas& canvas) {
  std::vector<Pixel> pixels(canvas.pixels().size());
  std::ranges::transform(canvas.pixels(), pixels.begin(), straightened);
  bleedEdges(pixels, canvas.width(), canvas.height());

  // "Fast" leaves the rows unfiltered, which for flat colours is also the quickest to decode.
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(canvas.width()),
                  .height = static_cast<png_uint_32>(canvas.height()),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  std::string file(size, '\0');
  if (png_image_write_to_memory(&image, file.data(), &size, 0, pixels.data(), 0, nullptr) == 0) {
    throw std::runtime_error(image.message);
  }
  file.resize(size);
  return file;
}

}  // namespace art
