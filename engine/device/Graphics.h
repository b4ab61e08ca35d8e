#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Colour.h"
#include "engine/core/Transform.h"
#include "engine/device/Image.h"
#include "engine/device/Texture.h"

struct SDL_Renderer;
struct SDL_Window;

namespace engine {

struct Vertex {
  Point position;
  Colour colour;
  Point uv;  ///< From (0, 0) at the texture's top left to (1, 1) at its bottom right.
};

enum class Blend { normal, additive };

struct Mesh {
  std::span<const Vertex> vertices;
  std::span<const int> indices;      ///< Three for each triangle. Empty takes the vertices in threes.
  const Texture* texture = nullptr;  ///< Without one the triangles are plain colour.
  Blend blend = Blend::normal;
};

struct Quad {
  Rect rect;
  const Texture* texture = nullptr;
  Colour colour;
};

/// Draws triangles into a window or into memory. Each `toPixels` maps what is drawn onto the target.
class Graphics {
 public:
  Graphics(std::function<SDL_Window*()> openWindow, int oversampling);

  void setFrameSize(Size frameSize);

  /// Clears the frame. False, after reporting why, if there is nothing to draw with.
  bool beginFrame();
  void present();

  /// The size in pixels of what is being drawn into; before the first frame, a guess.
  Size targetSize() const { return targetSize_; }

  void draw(const Transform& toPixels, const Mesh& mesh);
  void drawQuad(const Transform& toPixels, const Quad& quad);

  /// Sends what `paint` draws into `texture` instead of the frame, at one pixel for each unit.
  /// A texture that was not loaded starts out transparent.
  void drawInto(Texture& texture, const std::function<void(const Transform& toPixels)>& paint);

  /// Whether `texture` has been given its pixels since the surface was last lost.
  bool isLoaded(const Texture& texture) const { return texture.generation_ == generation_; }

  /// Gives `texture` its pixels. With no image it draws nothing.
  void load(Texture& texture, const Image& image);

  /// Gives `texture` its pixels a strip at a time, from the top down, until it has `height` rows.
  void loadRows(Texture& texture, const Image& rows, int top, int height);

  /// A driver holds on to dropped textures until it has finished a later frame. This makes it let go now,
  /// before new ones are added to them.
  void releaseDroppedTextures();

  /// Leaves every texture unloaded.
  void forgetTextures() { ++generation_; }

  bool readPixels(std::span<std::uint8_t> rgba);
  bool savePng(const std::string& file);

 private:
  void createRenderer();
  void adopt(Texture& texture, SDL_Texture* pixels);
  Image readFrame();

  std::function<SDL_Window*()> openWindow_;
  int oversampling_;
  int frameWidth_ = 1;
  int frameHeight_ = 1;
  Size targetSize_;
  std::shared_ptr<SDL_Renderer> renderer_;
  int generation_ = 1;
  std::vector<Vertex> transformed_;
};

}  // namespace engine
