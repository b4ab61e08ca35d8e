// Writes a jointed character as a skeleton, its atlas and the atlas's picture.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "art/kit/Sheet.h"

namespace art {

/// Where a bone stands on its parent, which comes before it.
struct Joint {
  std::string name;
  std::string parent;
  Point position;
  float rotation = 0;  ///< Degrees anticlockwise, as skeleton files have it.
  Point scale{1, 1};
};

/// Every joint of a puppet, always in the same order.
using Stance = std::vector<Joint>;

struct Puppet {
  /// A place on a bone, and the picture that it shows at first, if any.
  struct Slot {
    std::string name;
    std::string bone;
    std::string picture;
  };

  /// A moment at which a slot changes to another picture, or to none.
  struct Cue {
    double time = 0;
    std::string slot;
    std::string picture;
  };

  struct Animation {
    std::map<double, Stance> stances;  ///< By time. The puppet eases from each to the next.
    std::vector<Cue> cues;
  };

  std::map<std::string, Drawing> pictures;  ///< Each is drawn with its bone's joint at the origin.
  Stance setup;
  std::vector<Slot> slots;  ///< From back to front.
  std::map<std::string, Animation> animations;
};

/// Writes "<name>.json", "<name>.atlas" and "<name>.png", with the puppet enlarged by `scale`.
void writePuppet(const Sheet& sheet, const std::string& name, const Puppet& puppet, float scale);

}  // namespace art
