// Things that a node does over time. They are made by the functions of `action` and started by Node::run.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Time.h"

namespace engine {

class Node;

class Action {
 public:
  virtual ~Action() = default;

  /// Begins, or begins again, from the state that `node` is in now.
  virtual void start(Node& node) = 0;

  /// Lets `elapsed` pass. Once finished, returns how much of it was left over.
  virtual std::optional<Seconds> advance(Node& node, Seconds elapsed) = 0;
};

using ActionPtr = std::unique_ptr<Action>;

/// How a change is spread over its time. The "back" kinds overshoot at the start, the end or both.
enum class Ease { linear, backIn, backOut, backInOut };

namespace action {

/// Sets a node's state for a progress from 0 to 1, which easing may overshoot. It ends on exactly 1.
using Interpolator = std::function<void(float progress)>;

/// A change of any kind. `begin` is called at the start and says how to get from there to the target.
ActionPtr tween(Seconds duration, std::function<Interpolator(Node&)> begin, Ease ease = Ease::linear);

// These finish bit for bit on their target.
ActionPtr moveTo(Seconds duration, Point target, Ease ease = Ease::linear);
ActionPtr scaleTo(Seconds duration, float x, float y, Ease ease = Ease::linear);
ActionPtr scaleTo(Seconds duration, float scale, Ease ease = Ease::linear);
ActionPtr fadeTo(Seconds duration, std::uint8_t opacity);
ActionPtr fadeIn(Seconds duration);

/// Turns the shorter way round, clockwise where both are as long.
ActionPtr rotateTo(Seconds duration, float angle);
ActionPtr rotateBy(Seconds duration, float angle, Ease ease = Ease::linear);
ActionPtr jumpBy(Seconds duration, Point offset, float height, int jumps);

ActionPtr delay(Seconds duration);
ActionPtr show();
ActionPtr hide();
ActionPtr call(std::function<void()> function);

ActionPtr sequence(std::vector<ActionPtr> steps);
ActionPtr spawn(std::vector<ActionPtr> parts);
ActionPtr repeat(int times, ActionPtr body);
ActionPtr repeatForever(ActionPtr body);

template <class... More>
std::vector<ActionPtr> listOf(More... actions) {
  std::vector<ActionPtr> list;
  (list.push_back(std::move(actions)), ...);
  return list;
}

/// One after another.
template <class... More>
ActionPtr sequence(ActionPtr first, More... more) {
  return sequence(listOf(std::move(first), std::move(more)...));
}

/// All at once, finishing with the longest.
template <class... More>
ActionPtr spawn(ActionPtr first, More... more) {
  return spawn(listOf(std::move(first), std::move(more)...));
}

}  // namespace action
}  // namespace engine
