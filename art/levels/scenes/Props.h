// What the large picture-book scenes are furnished with. They are drawn in screen coordinates.
#pragma once

#include <string_view>
#include <vector>

#include "art/kit/Kit.h"

namespace art::props {

inline constexpr Colour timber = rgb(0xC98A52);
inline constexpr Colour bark = rgb(0x8A5A3C);

/// Path data, filled or stroked where it lies.
Drawing shape(std::string_view data, const Paint& paint);
Drawing strokes(std::string_view data, Colour colour, float width);
Drawing slab(Rect rect, const Paint& paint, float cornerRadius = 0);
Drawing oval(Point centre, Size size, const Paint& paint);
Drawing dot(Point centre, float radius, const Paint& paint);
/// Light that fades away from `centre`.
Drawing glow(Point centre, float radius, Colour colour);

/// The thing with its feet on `ground`, and its shadow under it.
Drawing standing(const Drawing& thing, Point ground);
/// A copy of the thing on each point.
Drawing copies(const Drawing& thing, const std::vector<Point>& points);
/// Copies of the thing, evenly spaced from one point to the other.
Drawing lined(const Drawing& thing, Point from, Point to, int count);
/// Copies of the thing all over `area`, in no visible order and never in clumps.
Drawing strewn(const Drawing& thing, Rect area, int count);

Drawing tuft(Colour colour);
Drawing flower(Colour petals);
/// A far-off bird.
Drawing gull(float width, Colour colour);
/// A mound of leaves.
Drawing bush(float width, Colour colour);
/// Little flags on a string that hangs `sag` below the straight line.
Drawing bunting(Point from, Point to, float sag, int flags);

/// The scene as a print: only what lies in `window`, with rounded corners.
Drawing print(const Drawing& scene, Rect window);

}  // namespace art::props
