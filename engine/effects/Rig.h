#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/effects/Atlas.h"
#include "engine/effects/Timeline.h"

namespace engine {

/// What a skeleton file holds: a character's bones, the pictures that hang on them, and its animations.
struct Rig {
  /// Where something stands on its bone. Rotations are degrees anticlockwise, unlike a node's.
  struct Placement {
    Point position;
    float rotation = 0;
    Point scale{1, 1};
  };

  struct Bone {
    std::optional<std::size_t> parent;  ///< Always an earlier bone.
    Placement setup;
  };

  /// A region of the atlas, placed by its centre.
  struct Attachment {
    Placement placement;
    Size size;
    Rect region;
  };

  /// An index into `attachments`, or nothing to show.
  using Choice = std::optional<std::size_t>;

  /// A place in the drawing order, which shows one attachment at a time.
  struct Slot {
    std::size_t bone = 0;
    Choice setup;
  };

  /// A bone's departure from its setup: rotation and translation add to it, and scale multiplies it.
  struct BoneTrack {
    std::size_t bone = 0;
    Timeline<float> rotate;
    Timeline<Point> translate;
    Timeline<Point> scale;
  };

  struct SlotTrack {
    std::size_t slot = 0;
    Timeline<Choice> attachment;
  };

  struct Animation {
    double duration = 0;  ///< The time of its last key.
    std::vector<BoneTrack> bones;
    std::vector<SlotTrack> slots;
  };

  /// Reads a JSON skeleton whose attachments are regions of `atlas`.
  static Parsed<Rig> parse(std::string_view json, const Atlas& atlas);

  std::vector<Bone> bones;
  std::vector<Slot> slots;  ///< From back to front.
  std::vector<Attachment> attachments;
  std::map<std::string, Animation> animations;
};

}  // namespace engine
