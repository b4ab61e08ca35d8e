// The geometry that paths and drawings share.
#pragma once

#include "art/kit/Colour.h"

namespace art {

/// The point `radius` from the origin, `degrees` clockwise from straight up, as on a clock.
Point polar(float radius, float degrees);

/// The rectangle with `margin` added on every side; a negative margin shrinks it.
Rect grown(Rect rect, float margin);
/// The smallest rectangle that holds both.
Rect united(Rect a, Rect b);
/// The smallest rectangle that holds `rect` and has `centre` as its middle.
Rect balanced(Rect rect, Point centre);

/// An affine map, by where it sends the two unit vectors and the origin.
struct Transform {
  Point xAxis{1, 0};
  Point yAxis{0, 1};
  Point origin;

  static Transform moving(Point offset);
  static Transform scaling(float x, float y, Point pivot);
  /// Turns clockwise, as the game's sprites do.
  static Transform turning(float degrees, Point pivot);

  Point operator()(Point point) const;
  /// The smallest rectangle that holds the mapped one.
  Rect boundsOf(Rect rect) const;
};

}  // namespace art
