#pragma once

#include <deque>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/effects/Rig.h"

namespace engine {

/// A rig in a pose, and the animations that move it.
class Skeleton {
 public:
  /// An attachment where the pose puts it.
  struct Piece {
    Transform transform;  ///< From its centre to the skeleton's root.
    Size size;
    Rect region;
  };

  explicit Skeleton(Rig rig);

  /// Plays an animation of the rig after those that are waiting, or at once if none is playing. A looping one
  /// gives way to it at the end of a round. False if the rig has no animation of that name.
  bool addAnimation(const std::string& name, bool loop);

  /// Forgets the current animation and those that are waiting. The pose stays.
  void clearAnimation();

  /// The name of the current animation, which stays current after its end; empty if there is none.
  const std::string& animation() const;

  void setToSetupPose();
  void advance(double seconds);

  /// What shows in this pose, from back to front.
  std::span<const Piece> pieces() const { return pieces_; }

 private:
  struct Entry {
    std::string name;
    bool loop = false;
  };

  const Rig::Animation& current() const { return rig_.animations.at(queue_.front().name); }
  void pose(const Rig::Animation& animation, double time);
  void placePieces();

  Rig rig_;
  std::deque<Entry> queue_;
  double time_ = 0;

  std::vector<Rig::Placement> placements_;
  std::vector<Transform> transforms_;
  std::vector<Rig::Choice> choices_;
  std::vector<Piece> pieces_;
};

}  // namespace engine
