// The small moves and marks that levels answer a touch with.
#pragma once

#include "Classes/shell/Basics.h"

namespace quillby {

/// Grows from nothing to `rest` in 0.3 s, overshooting a little.
void popIn(Node& node, float rest = meanScale);

/// Shrinks to `low` and grows back to `rest`, taking `half` each way.
void answerPulse(Node& node, Seconds half, float low = 0.9F * baseScale, float rest = baseScale);

/// Turns once, from wherever it stands.
void answerSpin(Node& node, Seconds duration);

/// An opacity of 254 looks like 255, and marks a sprite as picked or placed.
inline void opacityMark(Node& node) { node.setOpacity(254); }
inline void clearOpacityMark(Node& node) { node.setOpacity(255); }
inline bool hasOpacityMark(const Node& node) { return node.opacity() != 255; }

/// Moves a spent node to where no touch and no hit test can find it.
inline void offScreenPark(Node& node, Point farAway = {10000, 10000}) { node.setPosition(farAway); }

/// Adds the burst of stars that greets a piece where it lands.
void placementBurst(Node& level, Point at, int z);

}  // namespace quillby
