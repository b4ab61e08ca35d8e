/*
 * Builds paints, each a kind with its colours: one for a flat paint, two for a gradient, listed
 * from the top, the left or the middle.
 */
#include "art/kit/Colour.h"

#include <utility>

namespace art {

Paint::Paint(Colour colour) : Paint(Kind::flat, {colour}) {}
Paint::Paint(Kind direction, std::vector<Colour> stops) : kind(direction), colours(std::move(stops)) {}

Paint downwards(Colour top, Colour bottom) { return {Paint::Kind::downwards, {top, bottom}}; }
Paint rightwards(Colour left, Colour right) { return {Paint::Kind::rightwards, {left, right}}; }
Paint outwards(Colour middle, Colour rim) { return {Paint::Kind::outwards, {middle, rim}}; }

}  // namespace art
