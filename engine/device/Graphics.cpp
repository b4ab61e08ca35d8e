/*
 * Draws meshes and quads with an SDL renderer, which belongs either to a window or to an image in
 * memory. A frame starts with beginFrame(), which creates the renderer if need be and measures the
 * target; draw() then moves vertices to pixels and drops shapes that would not show, and present()
 * ends the frame. drawInto() sends the same drawing into a texture. Textures are marked with the
 * generation they were made in and hold on to their renderer. The frame can be read back at the
 * size given to setFrameSize().
 */
#include "engine/device/Graphics.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

// draw() hands its vertices to SDL through a cast, so the two layouts have to agree.
static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) &&
              offsetof(Vertex, colour) == offsetof(SDL_Vertex, color) &&
              offsetof(Vertex, uv) == offsetof(SDL_Vertex, tex_coord));

// The software rasteriser counts in integers, and overflows on a shape much larger than any screen.
constexpr float largestExtent = 16384;

bool isWorthDrawing(std::span<const Vertex> vertices, Size target) {
  // The box starts inside out, so the first vertex sets both corners, and a mesh without vertices
  // counts as off target.
  constexpr float far = std::numeric_limits<float>::infinity();
  Point low{far, far};
  Point high{-far, -far};
  for (const Vertex& vertex : vertices) {
    const Point at = vertex.position;
    if (!std::isfinite(at.x) || !std::isfinite(at.y)) return false;
    low = {std::min(low.x, at.x), std::min(low.y, at.y)};
    high = {std::max(high.x, at.x), std::max(high.y, at.y)};
  }
  const Point extent = high - low;
  const bool onTarget = high.x > 0 && high.y > 0 && low.x < target.width && low.y < target.height;
  return onTarget && std::min(extent.x, extent.y) > 0 && std::max(extent.x, extent.y) < largestExtent;
}

/// The software rasteriser copies an upright rectangle whole, but its texture arithmetic overflows on a large
/// turned one, which tears along the diagonal. That is drawn in tiles.
int tilesAcross(const Transform& toPixels, Rect rect) {
  constexpr float tileSide = 400;
  if (toPixels.b == 0 && toPixels.c == 0) return 1;
  const Rect box = toPixels.bounds(rect);
  const float extent = std::max(box.width, box.height);
  // A box 900 pixels wide gives 900 / 400 = 2, plus 1: three tiles a side, nine in all. From the
  // limit up the quad stays whole, and isWorthDrawing then turns it down.
  return extent < largestExtent ? static_cast<int>(extent / tileSide) + 1 : 1;
}

void clear(SDL_Renderer* renderer, Colour colour) {
  SDL_SetRenderDrawColor(renderer, colour.red, colour.green, colour.blue, colour.alpha);
  SDL_RenderClear(renderer);
}

}  // namespace

Graphics::Graphics(std::function<SDL_Window*()> openWindow, int oversampling)
    : openWindow_(std::move(openWindow)), oversampling_(oversampling) {}

void Graphics::setFrameSize(Size frameSize) {
  const int width = static_cast<int>(frameSize.width);
  const int height = static_cast<int>(frameSize.height);
  if (width == frameWidth_ && height == frameHeight_) return;
  frameWidth_ = width;
  frameHeight_ = height;
  // A window's renderer follows the window; one in memory is tied to its image.
  if (!openWindow_) {
    renderer_.reset();
    forgetTextures();
  }
  if (!renderer_) {
    // Until beginFrame() measures the target, its size is worked out: in memory, 800 by 600 with
    // an oversampling of 2 becomes 1600 by 1200. A window ignores the oversampling.
    const auto density = static_cast<float>(openWindow_ ? 1 : oversampling_);
    targetSize_ = {frameSize.width * density, frameSize.height * density};
  }
}

void Graphics::createRenderer() {
  if (openWindow_) {
    SDL_Window* window = openWindow_();
    // Without a window or a renderer, renderer_ stays empty, and the next beginFrame() tries
    // again.
    if (SDL_Renderer* renderer =
            window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr) {
      renderer_.reset(renderer, SDL_DestroyRenderer);
    }
    return;
  }
  const std::shared_ptr<SDL_Surface> frame =
      makeImage(frameWidth_ * oversampling_, frameHeight_ * oversampling_);
  if (SDL_Renderer* renderer = frame ? SDL_CreateSoftwareRenderer(frame.get()) : nullptr) {
    // A software renderer draws into the image without owning it, so the deleter keeps the image
    // until the renderer is gone.
    renderer_.reset(renderer, [frame](SDL_Renderer* spent) { SDL_DestroyRenderer(spent); });
  }
}

bool Graphics::beginFrame() {
  if (!renderer_) createRenderer();
  if (!renderer_) {
    reportFault("Cannot draw: %s", SDL_GetError());
    return false;
  }
  int width = 0;
  int height = 0;
  // Measured anew for each frame, as a window may have changed its size.
  SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
  targetSize_ = {static_cast<float>(width), static_cast<float>(height)};
  clear(renderer_.get(), {0, 0, 0});
  return true;
}

void Graphics::present() {
  if (renderer_) SDL_RenderPresent(renderer_.get());
}

void Graphics::draw(const Transform& toPixels, const Mesh& mesh) {
  SDL_Texture* pixels = nullptr;
  if (mesh.texture != nullptr) {
    if (!isLoaded(*mesh.texture) || !mesh.texture->pixels_) return;
    pixels = mesh.texture->pixels_.get();
  }

  transformed_.assign(mesh.vertices.begin(), mesh.vertices.end());
  for (Vertex& vertex : transformed_) vertex.position = toPixels.apply(vertex.position);
  if (!isWorthDrawing(transformed_, targetSize_)) return;

  const SDL_BlendMode blend = mesh.blend == Blend::additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
  // SDL_RenderGeometry takes the blend mode from the texture if there is one, and from the
  // renderer otherwise.
  if (pixels != nullptr) {
    SDL_SetTextureBlendMode(pixels, blend);
  } else {
    SDL_SetRenderDrawBlendMode(renderer_.get(), blend);
  }
  SDL_RenderGeometry(renderer_.get(), pixels, reinterpret_cast<const SDL_Vertex*>(transformed_.data()),
                     static_cast<int>(transformed_.size()),
                     mesh.indices.empty() ? nullptr : mesh.indices.data(),
                     static_cast<int>(mesh.indices.size()));
}

void Graphics::drawQuad(const Transform& toPixels, const Quad& quad) {
  static constexpr std::array indices{0, 1, 2, 0, 2, 3};
  const int tiles = tilesAcross(toPixels, quad.rect);
  const auto corner = [&](int column, int row) {
    const float across = static_cast<float>(column) / static_cast<float>(tiles);
    const float down = static_cast<float>(row) / static_cast<float>(tiles);
    // Rows count down from the top edge, maxY(), where the texture's first row lies. Neighbouring
    // tiles compute a shared corner from the same column and row, so their edges meet exactly.
    return Vertex{{quad.rect.x + across * quad.rect.width, quad.rect.maxY() - down * quad.rect.height},
                  quad.colour,
                  {across, down}};
  };
  for (int row = 0; row < tiles; ++row) {
    for (int column = 0; column < tiles; ++column) {
      const std::array corners{corner(column, row), corner(column + 1, row), corner(column + 1, row + 1),
                               corner(column, row + 1)};
      draw(toPixels, {corners, indices, quad.texture});
    }
  }
}

void Graphics::drawInto(Texture& texture, const std::function<void(const Transform&)>& paint) {
  SDL_Renderer* renderer = renderer_.get();
  const Size size = texture.size();
  const bool fresh = !isLoaded(texture);
  if (fresh) {
    adopt(texture, SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                     static_cast<int>(size.width), static_cast<int>(size.height)));
  }
  if (!texture.pixels_ || SDL_SetRenderTarget(renderer, texture.pixels_.get()) != 0) return;

  // draw() judges shapes against targetSize_, so it has to be the texture's size while `paint`
  // runs, and the frame's again afterwards.
  const Size frame = std::exchange(targetSize_, size);
  // A new texture starts with undefined pixels; one that was loaded before keeps its picture, and
  // `paint` adds to it.
  if (fresh) clear(renderer, {0, 0, 0, 0});
  paint(stretchOntoPixels(size, size));
  targetSize_ = frame;
  SDL_SetRenderTarget(renderer, nullptr);
}

void Graphics::load(Texture& texture, const Image& image) {
  adopt(texture, image ? SDL_CreateTextureFromSurface(renderer_.get(), image.get()) : nullptr);
}

// Fills a texture band by band. The band at top 0 has to come first, since it creates the texture
// at its full `height`. With a height of 1000 and bands of 400, `top` runs 0, 400, 800, and the
// last band has 200 rows. If the creation failed, the later bands are ignored.
void Graphics::loadRows(Texture& texture, const Image& rows, int top, int height) {
  if (top == 0) {
    adopt(texture, SDL_CreateTexture(renderer_.get(), rows->format->format, SDL_TEXTUREACCESS_STATIC, rows->w,
                                     height));
  }
  const SDL_Rect place{0, top, rows->w, rows->h};
  if (texture.pixels_) SDL_UpdateTexture(texture.pixels_.get(), &place, rows->pixels, rows->pitch);
}

void Graphics::adopt(Texture& texture, SDL_Texture* pixels) {
  // Marked even when there are no pixels; draw() skips such a texture.
  texture.generation_ = generation_;
  texture.pixels_.reset();
  if (pixels == nullptr) return;
  SDL_SetTextureScaleMode(pixels, SDL_ScaleModeLinear);
  // Pixels belong to their renderer, so they keep it alive.
  texture.pixels_.reset(pixels, [renderer = renderer_](SDL_Texture* spent) { SDL_DestroyTexture(spent); });
}

void Graphics::releaseDroppedTextures() {
  // Reading a pixel back makes the driver finish what it has been given.
  const SDL_Rect corner{0, 0, 1, 1};
  std::uint32_t pixel = 0;
  SDL_RenderReadPixels(renderer_.get(), &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
}

Image Graphics::readFrame() {
  if (!renderer_) return nullptr;
  Image drawn = makeImage(static_cast<int>(targetSize_.width), static_cast<int>(targetSize_.height));
  if (!drawn || SDL_RenderReadPixels(renderer_.get(), nullptr, drawn->format->format, drawn->pixels,
                                     drawn->pitch) != 0) {
    return nullptr;
  }
  if (drawn->w == frameWidth_ && drawn->h == frameHeight_) return drawn;
  // An oversampled frame comes down to the requested size here.
  return resized(*drawn, frameWidth_, frameHeight_);
}

bool Graphics::readPixels(std::span<std::uint8_t> rgba) {
  const Image frame = readFrame();
  // Four bytes a pixel: 800 by 600 needs 1,920,000. Starting the product with a size_t keeps it
  // from overflowing an int.
  if (!frame || rgba.size() < std::size_t{4} * frame->w * frame->h) return false;
  return SDL_ConvertPixels(frame->w, frame->h, frame->format->format, frame->pixels, frame->pitch,
                           SDL_PIXELFORMAT_RGBA32, rgba.data(), frame->w * 4) == 0;
}

bool Graphics::savePng(const std::string& file) {
  const Image frame = readFrame();
  // RGB24 has no alpha, so the picture is opaque whatever alpha the frame holds. A failed read
  // passes through as null and ends in false.
  const Image opaque(frame ? SDL_ConvertSurfaceFormat(frame.get(), SDL_PIXELFORMAT_RGB24, 0) : nullptr);
  return opaque && IMG_SavePNG(opaque.get(), file.c_str()) == 0;
}

}  // namespace engine
