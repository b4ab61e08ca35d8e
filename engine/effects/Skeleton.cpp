/*
 * Turns the queued animations and a time step into the list of placed pictures that a pose shows.
 * Advancing settles which animation is current and how far it has come, then poses bones and
 * slots, and the placing of pieces follows from that. Each pose starts over from the rig's setup,
 * so nothing builds up from frame to frame. The working arrays run parallel to the rig's bones and
 * slots and are sized once, in the constructor.
 */
#include "engine/effects/Skeleton.h"

namespace engine {
namespace {

Transform toTransform(const Rig::Placement& placement) {
  // Scale works before rotation: at 90 degrees with scale (2, 1), the point (1, 0) lands on (0,
  // 2), and then the position is added.
  const auto& [position, rotation, scale] = placement;
  const double cosine = std::cos(radians(rotation));
  const double sine = std::sin(radians(rotation));
  return {cosine * scale.x, sine * scale.x, -sine * scale.y, cosine * scale.y, position.x, position.y};
}

}  // namespace

Skeleton::Skeleton(Rig rig)
    : rig_(std::move(rig)),
      placements_(rig_.bones.size()),
      transforms_(rig_.bones.size()),
      choices_(rig_.slots.size()) {
  pieces_.reserve(rig_.slots.size());
  setToSetupPose();
}

bool Skeleton::addAnimation(const std::string& name, bool loop) {
  if (!rig_.animations.contains(name)) return false;
  queue_.push_back({name, loop});
  // Poses the first frame at once if the queue was empty, and moves on at once from an animation
  // that has already ended.
  advance(0);
  return true;
}

void Skeleton::clearAnimation() {
  queue_.clear();
  // Without this the next animation would start part-way through.
  time_ = 0;
}

const std::string& Skeleton::animation() const {
  static const std::string none;
  return queue_.empty() ? none : queue_.front().name;
}

void Skeleton::setToSetupPose() { pose({}, 0); }

void Skeleton::advance(double seconds) {
  if (queue_.empty()) return;
  time_ += seconds;
  // The surplus carries over: at 1.5 in an animation of 1 second, the next begins at 0.5. One step
  // may pass several short animations.
  while (queue_.size() > 1 && time_ >= current().duration) {
    time_ -= current().duration;
    queue_.pop_front();
  }
  const double duration = current().duration;
  // The check on the duration keeps fmod from dividing by zero, which would give NaN. Without a
  // loop the time rests on the end, so an animation added later starts from its beginning.
  time_ = queue_.front().loop && duration > 0 ? std::fmod(time_, duration) : std::min(time_, duration);
  pose(current(), time_);
}

void Skeleton::pose(const Rig::Animation& animation, double time) {
  std::ranges::transform(rig_.bones, placements_.begin(), &Rig::Bone::setup);
  std::ranges::transform(rig_.slots, choices_.begin(), &Rig::Slot::setup);
  for (const Rig::BoneTrack& track : animation.bones) {
    Rig::Placement& placement = placements_[track.bone];
    const Point factors = valueAt(track.scale, time, {1, 1});
    placement.position = placement.position + valueAt(track.translate, time, {});
    placement.rotation += valueAt(track.rotate, time, 0.0F);
    placement.scale = {placement.scale.x * factors.x, placement.scale.y * factors.y};
  }
  for (const Rig::SlotTrack& track : animation.slots) {
    // Before its first key a slot keeps its setup choice, while a key that holds no choice hides
    // it.
    if (const auto* key = keyAt(track.attachment, time)) choices_[track.slot] = key->value;
  }
  placePieces();
}

void Skeleton::placePieces() {
  // One pass is enough because a parent's transform is ready before its children need it.
  for (std::size_t i = 0; i < rig_.bones.size(); ++i) {
    const std::optional<std::size_t> parent = rig_.bones[i].parent;
    transforms_[i] = (parent ? transforms_[*parent] : Transform{}) * toTransform(placements_[i]);
  }
  pieces_.clear();
  for (std::size_t i = 0; i < rig_.slots.size(); ++i) {
    if (!choices_[i]) continue;
    const auto& [placement, size, region] = rig_.attachments[*choices_[i]];
    pieces_.push_back({transforms_[rig_.slots[i].bone] * toTransform(placement), size, region});
  }
}

}  // namespace engine
