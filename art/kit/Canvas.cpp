/*
 * Renders a drawing into a cairo bitmap and supplies the operations that painters call while it
 * does so. The constructor sizes the surface, sets a matrix from the drawing's units to pixels,
 * and runs the drawing's painter on itself; only then are the pixels there to read. Painters call
 * back into `transform`, `use`, `trace` and `layer`, which all act on one cairo context, so its
 * matrix, source and current path are state that they share.
 */
#include "art/kit/Canvas.h"

#include <algorithm>
#include <stdexcept>

#include "art/kit/Path.h"

namespace art {
namespace {

int wholePixels(float length) {
  // A length that is whole but for rounding must not gain a pixel.
  constexpr float tolerance = 0.02F;
  // A length of 100.01 gives 100 pixels and 100.5 gives 101. The lower limit of 1 keeps a drawing
  // without size from asking for a bitmap of no pixels.
  return std::max(1, static_cast<int>(std::ceil(length - tolerance)));
}

Pattern gradientOver(Rect box, Paint::Kind kind) {
  if (kind == Paint::Kind::downwards) return Pattern(cairo_pattern_create_linear(0, box.maxY(), 0, box.y));
  if (kind == Paint::Kind::rightwards) return Pattern(cairo_pattern_create_linear(box.x, 0, box.maxX(), 0));
  Pattern disc(cairo_pattern_create_radial(0, 0, 0, 0, 0, 1));
  cairo_matrix_t toUnitDisc;
  // A pattern's matrix leads from the drawing to the pattern, hence the division. In a box 100
  // wide, the right edge lies 50 from the centre, and 50 * 2 / 100 = 1 is the rim of the unit
  // disc.
  cairo_matrix_init_scale(&toUnitDisc, 2 / box.width, 2 / box.height);
  cairo_matrix_translate(&toUnitDisc, -box.centre().x, -box.centre().y);
  cairo_pattern_set_matrix(disc.get(), &toUnitDisc);
  return disc;
}

}  // namespace

Canvas::Canvas(const Drawing& drawing, float pixelsPerUnit)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32,
                                          wholePixels(drawing.size().width * pixelsPerUnit),
                                          wholePixels(drawing.size().height * pixelsPerUnit))),
      cairo_(cairo_create(surface_.get())) {
  // Points pass through these three calls in reverse: the drawing's centre goes to the origin, y
  // is flipped while scaling, and the origin goes to the middle of the bitmap.
  cairo_translate(cairo(), width() / 2.0, height() / 2.0);
  cairo_scale(cairo(), pixelsPerUnit, -pixelsPerUnit);
  cairo_translate(cairo(), -drawing.centre().x, -drawing.centre().y);
  drawing.paint(*this);
  cairo_surface_flush(surface_.get());
  // An error sticks to a cairo context, so one test after all the painting is enough.
  if (const cairo_status_t status = cairo_status(cairo()); status != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error(cairo_status_to_string(status));
  }
}

std::span<const std::uint32_t> Canvas::pixels() const {
  return {reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface_.get())),
          static_cast<std::size_t>(width()) * height()};
}

Rect Canvas::visibleBox() const {
  const int columns = width();
  const int rows = height();
  double left = columns;
  double right = 0;
  double top = rows;
  double bottom = 0;
  const std::span<const std::uint32_t> all = pixels();
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < columns; ++x) {
      if (all[y * columns + x] == 0) continue;
      left = std::min<double>(left, x);
      right = std::max<double>(right, x + 1);
      top = std::min<double>(top, y);
      bottom = y + 1;
    }
  }
  // Any visible pixel makes `right` at least 1, so 0 means that none was found.
  if (right == 0) throw std::runtime_error("a drawing with nothing in it cannot be trimmed");
  // This needs the constructor's matrix, which is still in place because `Drawing::paint` restores
  // the context after each painter.
  cairo_device_to_user(cairo(), &left, &bottom);
  cairo_device_to_user(cairo(), &right, &top);
  return {static_cast<float>(left), static_cast<float>(bottom), static_cast<float>(right - left),
          static_cast<float>(top - bottom)};
}

void Canvas::transform(const Transform& transform) {
  const auto& [x, y, origin] = transform;
  const cairo_matrix_t matrix{x.x, x.y, y.x, y.y, origin.x, origin.y};
  cairo_transform(cairo(), &matrix);
}

void Canvas::use(const Paint& paint, Rect box) {
  if (paint.kind == Paint::Kind::flat) {
    const auto [r, g, b, a] = paint.colours.front();
    cairo_set_source_rgba(cairo(), r, g, b, a);
    return;
  }
  const Pattern gradient = gradientOver(box, paint.kind);
  // Three colours get the stops 0, 0.5 and 1.
  const auto last = static_cast<double>(paint.colours.size() - 1);
  for (int stop = 0; const auto [r, g, b, a] : paint.colours) {
    cairo_pattern_add_color_stop_rgba(gradient.get(), stop++ / last, r, g, b, a);
  }
  cairo_set_source(cairo(), gradient.get());
}

void Canvas::trace(const Path& path) {
  for (const auto& [verb, first, second, end] : path.steps()) {
    switch (verb) {
      case Path::Verb::move:
        cairo_move_to(cairo(), end.x, end.y);
        break;
      case Path::Verb::line:
        cairo_line_to(cairo(), end.x, end.y);
        break;
      case Path::Verb::curve:
        cairo_curve_to(cairo(), first.x, first.y, second.x, second.y, end.x, end.y);
        break;
      case Path::Verb::close:
        cairo_close_path(cairo());
        break;
    }
  }
}

Pattern Canvas::layer(const Drawing& drawing) {
  cairo_push_group(cairo());
  drawing.paint(*this);
  return Pattern(cairo_pop_group(cairo()));
}

Drawing painted(Rect box, std::function<void(Canvas&)> paint) {
  return {box, std::make_shared<Drawing::Painter>(Drawing::Painter{std::move(paint)})};
}

}  // namespace art
