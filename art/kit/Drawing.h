// The value that every picture is built from.
#pragma once

#include <memory>
#include <vector>

#include "art/kit/Plane.h"

namespace art {

class Canvas;
class Path;

/// Something drawn, and the box that it takes up. It is a cheap value and no method changes it: each gives a
/// new drawing. Like a sprite, it is placed by the centre of its box, and turns and scales about that centre.
class Drawing {
 public:
  struct Painter;

  /// Nothing, with no box: the start of a sum.
  Drawing();
  Drawing(Rect box, std::shared_ptr<const Painter> painter);

  Rect box() const { return box_; }
  Size size() const { return box_.size(); }
  Point centre() const { return box_.centre(); }
  bool empty() const { return painter_ == nullptr; }

  /// This with `above` laid over it, both where they are. The box holds both.
  [[nodiscard]] Drawing operator+(const Drawing& above) const;
  Drawing& operator+=(const Drawing& above);
  /// This with `above` laid on its centre, plus `offset`. The box stays this one's.
  [[nodiscard]] Drawing with(const Drawing& above, Point offset = {}) const;

  // Placing.

  /// With its centre on `point`: just what the game shows for a sprite of this picture there.
  [[nodiscard]] Drawing at(Point point) const;
  /// With the middle of its lower edge on `point`.
  [[nodiscard]] Drawing standingOn(Point point) const;
  [[nodiscard]] Drawing moved(Point offset) const;
  [[nodiscard]] Drawing scaled(float factor) const;
  [[nodiscard]] Drawing scaled(float x, float y) const;
  /// Turned clockwise. The box grows to hold the turned box; `trimmed` tightens it.
  [[nodiscard]] Drawing rotated(float degrees) const;
  /// With left and right swapped.
  [[nodiscard]] Drawing mirrored() const;
  /// With top and bottom swapped.
  [[nodiscard]] Drawing flipped() const;
  /// Scaled evenly, up or down, until it just fits `room`.
  [[nodiscard]] Drawing fitted(Size room) const;
  /// Scaled down evenly if it does not fit `room`.
  [[nodiscard]] Drawing shrunkTo(Size room) const;
  [[nodiscard]] Drawing transformed(const Transform& transform) const;

  // Changing the box, which is the picture's size and the sprite's hit area. Nothing moves.

  /// With the box grown until `point` is its centre: the picture for a sprite that the game puts there.
  [[nodiscard]] Drawing around(Point point) const;
  /// With a box of `size` about the same centre.
  [[nodiscard]] Drawing sized(Size size) const;
  [[nodiscard]] Drawing padded(float margin) const;
  /// With the box shrunk to what is visible in it.
  [[nodiscard]] Drawing trimmed() const;
  /// Only what lies in `window`, which becomes the box.
  [[nodiscard]] Drawing cropped(Rect window) const;
  /// Only what lies inside `shape`, whose box becomes the box.
  [[nodiscard]] Drawing clipped(const Path& shape) const;
  /// As `clipped`, but half a unit larger all round, so that neighbouring pieces close without a seam.
  [[nodiscard]] Drawing cutOut(const Path& shape) const;

  // Effects.

  /// With `hole` taken out, so that what is behind shows through.
  [[nodiscard]] Drawing without(const Path& hole) const;
  /// Only where `stencil` has drawn: stripes on a fish, shade on a ball. The box is the stencil's.
  [[nodiscard]] Drawing within(const Drawing& stencil) const;
  [[nodiscard]] Drawing faded(float opacity) const;
  /// Its shape in one colour.
  [[nodiscard]] Drawing silhouette(Colour colour = palette::ink) const;
  /// With a border all round its shape, like a sticker. The box grows by `width`.
  [[nodiscard]] Drawing outlined(Colour colour = palette::white, float width = 4) const;
  /// With a shadow `drop` below it. The box grows by as much on every side, and so keeps its centre.
  [[nodiscard]] Drawing shadowed(float drop = 4) const;

  void paint(Canvas& canvas) const;

 private:
  Drawing boxed(Rect box) const;

  Rect box_;
  std::shared_ptr<const Painter> painter_;
};

/// Nothing to see, but with a box: a spacer, or an invisible hit area.
Drawing blank(Size size);

/// The drawings side by side, `gap` apart, centred on the origin.
Drawing row(const std::vector<Drawing>& items, float gap = 16);
/// The drawings from top to bottom, `gap` apart, centred on the origin.
Drawing column(const std::vector<Drawing>& items, float gap = 16);
/// The drawings in reading order, their centres `pitch` apart, with the whole grid centred on the origin.
Drawing grid(const std::vector<Drawing>& items, int columns, Size pitch);

}  // namespace art
