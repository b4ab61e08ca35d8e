/*
 * Composes drawings lazily. A sum, a transform or a mask wraps copies of its operands in a new
 * painter, and cairo draws only when `paint` runs the outermost painter, which paints those inside
 * it. Changes to the box alone go through `boxed`, which keeps the painter and replaces the
 * rectangle. `trimmed` is the exception that renders at once, because it has to look at pixels.
 */
#include "art/kit/Drawing.h"

#include <algorithm>

#include "art/kit/Canvas.h"
#include "art/kit/Shapes.h"

namespace art {
namespace {

float scaleToFit(Size size, Size room) {
  // The tighter direction decides: 200 x 100 in a room of 50 x 50 gives min(0.25, 0.5), so the
  // result is 50 x 25.
  return std::min(room.width / size.width, room.height / size.height);
}

/// Lines the items up along `direction`, a unit vector on one of the axes.
Drawing lineUp(const std::vector<Drawing>& items, float gap, Point direction) {
  Drawing line;
  float reached = 0;
  for (const Drawing& item : items) {
    const float length = direction.x != 0 ? item.size().width : item.size().height;
    // `reached` is where the next item begins. Items 40 and 60 long with a gap of 10 get their
    // centres at 20 and 80, and the finished line is then centred on the origin.
    line += item.at(direction * (reached + length / 2));
    reached += length + gap;
  }
  return line.at({});
}

}  // namespace

Drawing::Drawing() = default;
Drawing::Drawing(Rect box, std::shared_ptr<const Painter> painter)
    : box_(box), painter_(std::move(painter)) {}

void Drawing::paint(Canvas& canvas) const {
  if (empty()) return;
  // Painters may change the matrix, source or operator. Without this pair, such changes would leak
  // into whatever is painted next.
  cairo_save(canvas.cairo());
  painter_->paint(canvas);
  cairo_restore(canvas.cairo());
}

Drawing Drawing::operator+(const Drawing& above) const {
  // Returning the other operand keeps the box of an empty drawing from stretching the union.
  if (empty()) return above;
  if (above.empty()) return *this;
  return painted(united(box_, above.box_), [below = *this, above](Canvas& canvas) {
    below.paint(canvas);
    above.paint(canvas);
  });
}

Drawing& Drawing::operator+=(const Drawing& above) { return *this = *this + above; }

Drawing Drawing::with(const Drawing& above, Point offset) const {
  return (*this + above.at(centre() + offset)).boxed(box_);
}

Drawing Drawing::at(Point point) const { return moved(point - centre()); }
Drawing Drawing::standingOn(Point point) const { return at(point + Point{0, box_.height / 2}); }
Drawing Drawing::moved(Point offset) const { return transformed(Transform::moving(offset)); }
Drawing Drawing::scaled(float factor) const { return scaled(factor, factor); }
Drawing Drawing::scaled(float x, float y) const { return transformed(Transform::scaling(x, y, centre())); }
Drawing Drawing::rotated(float degrees) const { return transformed(Transform::turning(degrees, centre())); }
Drawing Drawing::mirrored() const { return scaled(-1, 1); }
Drawing Drawing::flipped() const { return scaled(1, -1); }
Drawing Drawing::fitted(Size room) const { return scaled(scaleToFit(size(), room)); }
Drawing Drawing::shrunkTo(Size room) const { return scaled(std::min(1.0F, scaleToFit(size(), room))); }

Drawing Drawing::transformed(const Transform& transform) const {
  if (empty()) return {};
  return painted(transform.boundsOf(box_), [inner = *this, transform](Canvas& canvas) {
    canvas.transform(transform);
    inner.paint(canvas);
  });
}

// An empty drawing has no painter, so it borrows the one of a blank. It then counts as not empty,
// and its box takes part in sums.
Drawing Drawing::boxed(Rect box) const { return {box, empty() ? blank({}).painter_ : painter_}; }
Drawing Drawing::around(Point point) const { return boxed(balanced(box_, point)); }
Drawing Drawing::sized(Size size) const { return boxed(Rect::around(centre(), size)); }
Drawing Drawing::padded(float margin) const { return boxed(grown(box_, margin)); }

Drawing Drawing::trimmed() const {
  constexpr float samples = 256;
  if (empty()) return {};
  // The longer side gets 256 pixels, so the new box is only as fine as one pixel: 2 units for a
  // drawing 512 long. A drawing with nothing visible makes `visibleBox` throw.
  return boxed(Canvas(*this, samples / std::max(box_.width, box_.height)).visibleBox());
}

Drawing Drawing::cropped(Rect window) const { return clipped(rectangleOver(window)); }

Drawing Drawing::clipped(const Path& shape) const { return within(shape.fill(palette::black)); }

Drawing Drawing::cutOut(const Path& shape) const {
  return within(shape.fill(palette::black, palette::black, 1));
}

Drawing Drawing::without(const Path& hole) const {
  const Drawing erased = painted(box_, [inner = *this, hole](Canvas& canvas) {
    inner.paint(canvas);
    // This operator makes the hole's opacity erase what is already painted, so the inner drawing
    // has to come first.
    cairo_set_operator(canvas.cairo(), CAIRO_OPERATOR_DEST_OUT);
    hole.fill(palette::black).paint(canvas);
  });
  // On a layer of its own, the hole spares whatever is already underneath.
  return erased.faded(1);
}

Drawing Drawing::within(const Drawing& stencil) const {
  return painted(stencil.box_, [inner = *this, stencil](Canvas& canvas) {
    const Pattern mask = canvas.layer(stencil);
    // Cairo keeps its own reference to the source, so the temporary pattern may go at the end of
    // this line. The mask uses only the stencil's opacity, not its colours.
    cairo_set_source(canvas.cairo(), canvas.layer(inner).get());
    cairo_mask(canvas.cairo(), mask.get());
  });
}

Drawing Drawing::faded(float opacity) const {
  return painted(box_, [inner = *this, opacity](Canvas& canvas) {
    // Fading one flattened layer treats overlapping parts as a single picture; fading them one by
    // one would let the lower parts show through.
    cairo_set_source(canvas.cairo(), canvas.layer(inner).get());
    cairo_paint_with_alpha(canvas.cairo(), opacity);
  });
}

Drawing Drawing::silhouette(Colour colour) const {
  return painted(box_, [inner = *this, colour](Canvas& canvas) {
    const Pattern shape = canvas.layer(inner);
    canvas.use(colour, {});
    cairo_mask(canvas.cairo(), shape.get());
  });
}

Drawing Drawing::outlined(Colour colour, float width) const {
  constexpr int stamps = 24;
  const Drawing spread = painted(grown(box_, width), [inner = *this, width](Canvas& canvas) {
    const Pattern shape = canvas.layer(inner);
    for (int i = 0; i < stamps; ++i) {
      // The copies are 15 degrees apart on a circle of radius `width`, so at a width of 4
      // neighbours differ by about 1 unit and the border looks continuous.
      const Point offset = polar(width, 360.0F * static_cast<float>(i) / stamps);
      cairo_save(canvas.cairo());
      cairo_translate(canvas.cairo(), offset.x, offset.y);
      // Cairo fixes a source to the matrix in force when it is set, so this has to follow the
      // translation for the copy to move.
      cairo_set_source(canvas.cairo(), shape.get());
      cairo_paint(canvas.cairo());
      cairo_restore(canvas.cairo());
    }
  });
  return spread.silhouette(colour) + *this;
}

Drawing Drawing::shadowed(float drop) const {
  return (silhouette(palette::shadow).moved({0, -drop}) + *this).boxed(grown(box_, drop));
}

Drawing blank(Size size) {
  return painted(Rect::around({}, size), [](Canvas&) {});
}

Drawing row(const std::vector<Drawing>& items, float gap) { return lineUp(items, gap, {1, 0}); }
Drawing column(const std::vector<Drawing>& items, float gap) { return lineUp(items, gap, {0, -1}); }

Drawing grid(const std::vector<Drawing>& items, int columns, Size pitch) {
  const int count = static_cast<int>(items.size());
  const auto cell = [&](int across, int down) {
    return Point{static_cast<float>(across) * pitch.width, static_cast<float>(-down) * pitch.height};
  };
  // This is halfway between the first and last cell centres. Five items in three columns span two
  // steps across and one down, so it lies one pitch across and half a pitch down.
  const Point middle = cell(std::min(columns, count) - 1, (count - 1) / columns) / 2;
  Drawing all;
  for (int i = 0; i < count; ++i) all += items[i].at(cell(i % columns, i / columns) - middle);
  // `at` would centre the joint box instead, and items of unequal size would push the cells off
  // their places.
  return all.around({});
}

}  // namespace art
