/*
 * Composes badges, rings and arrows from filled and stroked outlines laid over one another. The
 * tick and the cross share one routine that puts a white sign on a disc, and those badges are in
 * turn placed on the corner of a finished drawing. Nothing is kept between calls.
 */
#include "art/kit/Marks.h"

#include <algorithm>

#include "art/kit/Cards.h"
#include "art/kit/Shapes.h"
#include "art/kit/Text.h"

namespace art {
namespace {

Drawing verdict(float diameter, Colour colour, const Path& sign) {
  // Radius 46 plus half of the 8 wide line makes 50, so the badge is 100 across before scaling.
  return (circle(46).fill(colour, palette::white, 8) + sign.stroke(palette::white, 13))
      .scaled(diameter / 100);
}

Drawing withCornerMark(const Drawing& answer, Drawing (*mark)(float)) {
  const Rect box = answer.box();
  // A 220 x 190 card would get 68.4, so it takes the limit of 60; the mark's centre then lies 12
  // inside both edges and the mark sticks out by 18.
  const float diameter = std::clamp(std::min(box.width, box.height) * 0.36F, 34.0F, 60.0F);
  const Point corner = Point{box.maxX(), box.maxY()} - Point{diameter, diameter} * 0.2F;
  return (answer + mark(diameter).at(corner)).around(answer.centre());
}

Point direction(Point from, Point to) { return (to - from) / distance(from, to); }
Point leftOf(Point way) { return {-way.y, way.x}; }

}  // namespace

Drawing questionBadge(float diameter) {
  return disc(diameter, palette::yellow, text("?", {.size = diameter * 0.7F, .weight = Weight::bold}));
}

Drawing tickMark(float diameter) { return verdict(diameter, palette::green, Path("M-22 -1 L-7 -17 L22 16")); }

Drawing crossMark(float diameter) {
  return verdict(diameter, palette::red, Path("M-17 -17 L17 17 M-17 17 L17 -17"));
}

Drawing ringMark(Size size, Colour colour) {
  constexpr float width = 10;
  const Path ring = ellipse({size.width - width, size.height - width});
  // Lines of 10 and 6 on the same outline leave 2 of white showing on either side of the colour.
  return ring.stroke(palette::white, width) + ring.stroke(colour, width - 4);
}

Drawing ticked(const Drawing& answer) { return withCornerMark(answer, tickMark); }
Drawing crossed(const Drawing& answer) { return withCornerMark(answer, crossMark); }

Drawing arrow(Point from, Point to, const ArrowStyle& style) {
  // A quadratic curve's middle lies half way between its chord and its control point, hence twice
  // the bend.
  const Point control = (from + to) / 2 + leftOf(direction(from, to)) * (2 * style.bend);
  const Point way = direction(control, to);
  const float headLength = 6 + style.width * 2;
  const Point neck = to - way * headLength;
  const Point barb = leftOf(way) * (headLength * 0.68F);

  // In a short straight arrow the midpoint can lie beyond the neck, and the shaft would overshoot;
  // `from` as control prevents that.
  const Path shaft = Path().moveTo(from).quadTo(style.bend == 0 ? from : control, neck);
  const Pen pen{.width = style.width, .dash = style.dashed ? style.width * 2.2F : 0, .gap = style.width};
  const Drawing whole = shaft.stroke(style.colour, pen) +
                        polygon({to, neck + barb, neck - barb}, style.width * 0.4F).fill(style.colour);
  return style.outline.a == 0 ? whole : whole.outlined(style.outline, 2.5F);
}

}  // namespace art
