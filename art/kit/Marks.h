// Signs that ask, point and judge: mostly for hints.
#pragma once

#include "art/kit/Drawing.h"

namespace art {

/// A question mark on a yellow disc: what is to be found.
Drawing questionBadge(float diameter = 64);
/// A white tick on a green disc.
Drawing tickMark(float diameter = 56);
/// A white cross on a red disc.
Drawing crossMark(float diameter = 56);
/// An oval ring to put round something, edged in white so that it shows on any picture.
Drawing ringMark(Size size, Colour colour = palette::red);

/// The drawing with a tick on its top right corner. Its centre stays where it is.
Drawing ticked(const Drawing& answer);
/// The drawing with a cross on its top right corner. Its centre stays where it is.
Drawing crossed(const Drawing& answer);

struct ArrowStyle {
  Colour colour = palette::yellow;
  float width = 10;
  float bend = 0;  ///< How far the middle bows out to the left of the way it points.
  bool dashed = false;
  Colour outline = palette::clear;
};

/// An arrow with its tip on `to`.
Drawing arrow(Point from, Point to, const ArrowStyle& style = {});

}  // namespace art
