// Jigsaws whose pieces need not be of one size, and the frame that they lie in.
#pragma once

#include <vector>

#include "art/kit/Path.h"

namespace art {

/// A knob that stands on a seam at `foot` and reaches as far as `reach` into the piece beyond.
struct SeamKnob {
  Point foot;
  Point reach;
};

/// The outline of `cell` with every knob that stands on its sides. Cut with the same knobs, neighbours
/// interlock.
Path interlocking(Rect cell, const std::vector<SeamKnob>& knobs);

/// A piece of `scene`, with the fine line that a saw leaves round it.
Drawing sawnPiece(const Drawing& scene, const Path& outline);

/// A pale copy of `scene` with the outlines of its pieces, to lay them on.
Drawing paleGuide(const Drawing& scene, const std::vector<Path>& outlines);

/// A wooden frame `width` wide round `window`, which stays open.
Drawing woodenSurround(Rect window, float width);

}  // namespace art
