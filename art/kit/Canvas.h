// The pixels behind a drawing. Only the kit includes this; sheets never see cairo.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

#include "art/kit/Drawing.h"

namespace art {

template <auto release>
struct Releaser {
  void operator()(auto* object) const { release(object); }
};

/// Owns an object of a C library.
template <typename T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;
using Pattern = Owned<cairo_pattern_t, cairo_pattern_destroy>;

/// A bitmap of one drawing's box, painted in the drawing's own units with y pointing up.
class Canvas {
 public:
  /// Paints `drawing`, centred on a whole number of pixels.
  Canvas(const Drawing& drawing, float pixelsPerUnit);

  int width() const { return cairo_image_surface_get_width(surface_.get()); }
  int height() const { return cairo_image_surface_get_height(surface_.get()); }
  /// Premultiplied 0xAARRGGBB, from the top row down.
  std::span<const std::uint32_t> pixels() const;
  /// The box of all that can be seen, in the drawing's units.
  Rect visibleBox() const;

  cairo_t* cairo() const { return cairo_.get(); }
  void transform(const Transform& transform);
  /// Makes `paint` the source, with any gradient laid over `box`.
  void use(const Paint& paint, Rect box);
  /// Makes `path` the current path.
  void trace(const Path& path);
  /// Paints `drawing` on a clear layer instead of the bitmap.
  Pattern layer(const Drawing& drawing);

 private:
  Owned<cairo_surface_t, cairo_surface_destroy> surface_;
  Owned<cairo_t, cairo_destroy> cairo_;
};

struct Drawing::Painter {
  std::function<void(Canvas&)> paint;
};

/// The drawing that `paint` makes. It may leave the canvas's state changed.
Drawing painted(Rect box, std::function<void(Canvas&)> paint);

}  // namespace art
