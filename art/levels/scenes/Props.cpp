/*
 * Builds the furnishings of a scene from a few primitives that fill or stroke path data,
 * rectangles and circles. Larger props combine these, and the placing helpers take a finished
 * drawing and repeat it along a line, over an area or on given points. Nothing is kept between
 * calls, and even the scattering is computed from the copy's index, so equal arguments give equal
 * pictures. Later additions lie on top of earlier ones, which is why the order of the sums
 * matters.
 */
#include "art/levels/scenes/Props.h"

#include <array>
#include <cmath>

namespace art::props {

Drawing shape(std::string_view data, const Paint& paint) { return Path(data).fill(paint); }
Drawing strokes(std::string_view data, Colour colour, float width) {
  return Path(data).stroke(colour, width);
}
Drawing slab(Rect rect, const Paint& paint, float cornerRadius) {
  return rectangleOver(rect, cornerRadius).fill(paint);
}
Drawing oval(Point centre, Size size, const Paint& paint) { return ellipse(size).fill(paint).at(centre); }
Drawing dot(Point centre, float radius, const Paint& paint) { return circle(radius).fill(paint).at(centre); }
Drawing glow(Point centre, float radius, Colour colour) {
  // Fades to the same colour at zero alpha, so the hue stays put while the light thins out.
  return dot(centre, radius, outwards(colour, colour.withAlpha(0)));
}

Drawing standing(const Drawing& thing, Point ground) {
  // The shadow follows the width of the thing: 100 wide gives an oval 100 by 14. It comes first in
  // the sum so that the feet cover it.
  const float width = thing.size().width;
  return oval(ground + Point{0, 1}, {width, 4 + width / 10}, palette::ink.withAlpha(0.15F)) +
         thing.standingOn(ground);
}

Drawing copies(const Drawing& thing, const std::vector<Point>& points) {
  Drawing all;
  for (const Point point : points) all += thing.at(point);
  return all;
}

Drawing lined(const Drawing& thing, Point from, Point to, int count) {
  Drawing all;
  for (int i = 0; i < count; ++i) {
    // The first copy lies on `from` and the last on `to`, so five copies stand at 0, 0.25, 0.5,
    // 0.75 and 1 of the way. `count` must be 2 or more, or 0 for an empty drawing, because 1 makes
    // the divisor zero.
    all += thing.at(from + (to - from) * (static_cast<float>(i) / static_cast<float>(count - 1)));
  }
  return all;
}

Drawing strewn(const Drawing& thing, Rect area, int count) {
  // Irrational steps never come back to a place, and keep filling the widest gaps.
  const auto share = [](int i, float step) { return std::fmod(static_cast<float>(i) * step, 1.0F); };
  Drawing all;
  // Counting starts at 1 because index 0 would fall exactly on the corner of the area. Copy 1 lies
  // at 0.755 of the width and 0.570 of the height, copy 2 at 0.510 and 0.140.
  for (int i = 1; i <= count; ++i) {
    const Point at{area.x + area.width * share(i, 0.7549F), area.y + area.height * share(i, 0.5698F)};
    // Sizes run from 0.7 up to 1.2. The position holds for the copy as a whole, so one near the
    // border can stick out of `area`.
    all += thing.scaled(0.7F + 0.5F * share(i, 0.618F)).at(at);
  }
  return all;
}

Drawing tuft(Colour colour) { return shape("M-5 0 L-9 10 L-2 4 L0 14 L3 4 L9 11 L5 0 Z", colour); }

Drawing flower(Colour petals) {
  Drawing head;
  // Five petals 72 degrees apart leave a hole of radius 1 in the middle, which the orange centre
  // of radius 2.4 covers.
  for (int i = 0; i < 5; ++i) head += dot(polar(4, 72.0F * static_cast<float>(i)), 3, petals);
  return head + dot({}, 2.4F, palette::orange);
}

Drawing gull(float width, Colour colour) {
  // The wings span 28, and the stroke brings that to about 30, hence the divisor. The line gets
  // thicker or thinner with the bird.
  return strokes("M-14 2 Q-6 8 0 -1 Q6 8 14 2", colour, 2.6F).scaled(width / 30);
}

Drawing bush(float width, Colour colour) {
  const Drawing mound = shape("M-48 0 C-58 20 -42 36 -28 30 C-26 54 8 58 16 38 C34 48 58 28 48 0 Z",
                              downwards(colour.lighter(0.12F), colour.darker(0.12F)));
  const Drawing leaves = strokes("M-38 16 q5 -6 10 0 M-12 34 q5 -6 10 0 M-6 14 q5 -6 10 0 M22 24 q5 -6 10 0",
                                 colour.lighter(), 2);
  return (mound + leaves).scaled(width / 100);
}

Drawing bunting(Point from, Point to, float sag, int flags) {
  constexpr std::array colours{palette::red, palette::yellow, palette::teal, palette::pink, palette::blue};
  // A point on the string, counted in flags from `from`. The drop is greatest at t = 0.5, where 4
  // * 0.5 * 0.5 gives exactly `sag`.
  const auto along = [&](float step) {
    const float t = step / static_cast<float>(flags);
    return from + (to - from) * t - Point{0, 4 * sag * t * (1 - t)};
  };
  Drawing all;
  for (int i = 0; i < flags; ++i) {
    // A flag takes the middle 0.76 of its step, which leaves gaps between neighbours.
    const Point left = along(static_cast<float>(i) + 0.12F);
    const Point right = along(static_cast<float>(i) + 0.88F);
    const Point edge = right - left;
    // The tip is the middle of the upper edge plus that edge turned a quarter clockwise, so a flag
    // is as long as it is wide. It hangs down as long as `from` is left of `to`.
    all += polygon({left, right, left + edge / 2 + Point{edge.y, -edge.x}}).fill(colours[i % colours.size()]);
  }
  // A quadratic curve passes halfway between its control point and its chord, so a control point 2
  // * sag down gives the same curve that `along` follows.
  return all + Path().moveTo(from).quadTo((from + to) / 2 - Point{0, 2 * sag}, to).stroke(palette::cream, 2);
}

Drawing print(const Drawing& scene, Rect window) { return scene.clipped(rectangleOver(window, 14)); }

}  // namespace art::props
