// What the title, the level background and the overlays have in common.
#pragma once

#include <vector>

#include "art/kit/Path.h"

namespace art {

/// What a background covers on screen, once the game has widened it.
inline constexpr Rect backdrop{-256, 0, 1536, 768};

/// The picture for a scene that is drawn over `backdrop`: narrowed, so that widening restores its shapes.
Drawing backgroundPicture(const Drawing& scene);

/// Land across the backdrop, below a smooth line through these evenly spaced heights.
Path hills(const std::vector<float>& heights);

Drawing cloud(float width, Colour colour = palette::white);
Drawing sparkle(float radius, Colour colour = palette::white);
/// Beams of light from the origin that fade away at `radius`.
Drawing rays(float radius, int count, Colour colour);
/// A banner with folded ends and `words` on it; `size` is that of its front.
Drawing ribbon(Size size, Colour colour, const Drawing& words);
/// A school bag with a book, a pencil and a ruler in it, about 200 x 240.
Drawing schoolBag();

}  // namespace art
