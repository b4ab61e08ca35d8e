/*
 * Builds timed changes out of a few kinds of action: one that interpolates, and three that run
 * others in a row, together or repeatedly. Each advance either reports that it is still running or
 * returns the time it did not use, which the enclosing action can pass on, so chains keep time
 * across frame borders. Start values are read when an action starts, not when it is made, so one
 * action can follow another or run again from wherever the node then is.
 */
#include "engine/scene/Action.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine::action {
namespace {

/// A cubic from 0 to 1 that first dips below 0; the default dips by a tenth.
double backIn(double t, double overshoot = 1.70158) { return t * t * ((overshoot + 1) * t - overshoot); }

double eased(Ease ease, double t) {
  constexpr double halfCurveOvershoot = 2.59491;
  switch (ease) {
    case Ease::backIn:
      return backIn(t);
    case Ease::backOut:
      return 1 - backIn(1 - t);
    case Ease::backInOut:
      return t < 0.5 ? backIn(2 * t, halfCurveOvershoot) / 2 : 1 - backIn(2 - 2 * t, halfCurveOvershoot) / 2;
    case Ease::linear:
      break;
  }
  return t;
}

Point lerp(Point from, Point to, float t) { return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)}; }

// Keeps `begin_` for its whole life, because each start asks it for a fresh interpolator bound to
// the node's present state.
class Tween final : public Action {
 public:
  Tween(Seconds duration, std::function<Interpolator(Node&)> begin, Ease ease)
      : duration_(duration), begin_(std::move(begin)), ease_(ease) {}

  void start(Node& node) override {
    age_ = 0;
    interpolate_ = begin_(node);
  }

  std::optional<Seconds> advance(Node& /*node*/, Seconds elapsed) override {
    age_ += elapsed;
    // The tolerance accepts a sum of frame times that falls just short of the duration, which
    // would otherwise cost one more frame. A duration of zero goes straight to the end and is not
    // divided by.
    if (age_ < duration_ - clockTolerance) {
      interpolate_(static_cast<float>(eased(ease_, age_ / duration_)));
      return std::nullopt;
    }
    // The end bypasses the easing, so rounding there cannot miss the target. With a duration of 1,
    // an age of 0.9 and 0.3 elapsed, 0.2 is left over; an early finish within the tolerance leaves
    // 0, not a negative time.
    interpolate_(1);
    return std::max(age_ - duration_, 0.0);
  }

 private:
  Seconds duration_;
  std::function<Interpolator(Node&)> begin_;
  Ease ease_;
  Interpolator interpolate_;
  Seconds age_ = 0;
};

// Starts each step when the one before it has finished, so that it sees the state that step left
// behind.
class Sequence final : public Action {
 public:
  explicit Sequence(std::vector<ActionPtr> steps) : steps_(std::move(steps)) {}

  void start(Node& node) override { startStep(node, 0); }

  std::optional<Seconds> advance(Node& node, Seconds elapsed) override {
    std::optional<Seconds> left = elapsed;
    // Tests whether there is a leftover, not whether it is above zero, so a step without duration
    // still runs in the frame where its predecessor ends. With steps of 0.1 and 0.5 and 0.3
    // elapsed, the second receives 0.2. An empty sequence gives back all the time.
    while (left && current_ < steps_.size()) {
      left = steps_[current_]->advance(node, *left);
      if (left) startStep(node, current_ + 1);
    }
    return left;
  }

 private:
  void startStep(Node& node, std::size_t step) {
    current_ = step;
    if (step < steps_.size()) steps_[step]->start(node);
  }

  std::vector<ActionPtr> steps_;
  std::size_t current_ = 0;
};

// The running list borrows its pointers from `parts_`, which owns the actions and keeps them for
// the next start.
class Spawn final : public Action {
 public:
  explicit Spawn(std::vector<ActionPtr> parts) : parts_(std::move(parts)) {}

  void start(Node& node) override {
    running_.clear();
    for (const ActionPtr& part : parts_) {
      part->start(node);
      running_.push_back(part.get());
    }
  }

  std::optional<Seconds> advance(Node& node, Seconds elapsed) override {
    // The part that ends last leaves the least time: parts of 0.1 and 0.25 given 0.3 leave 0.2 and
    // 0.05, so 0.05 is returned. Parts that ended in earlier frames are gone from the list and
    // have no say.
    Seconds leastLeft = elapsed;
    for (Action*& part : running_) {
      if (const std::optional<Seconds> left = part->advance(node, elapsed)) {
        leastLeft = std::min(leastLeft, *left);
        // Marked here and erased after the loop, since erasing now would disturb the iteration.
        part = nullptr;
      }
    }
    std::erase(running_, nullptr);
    return running_.empty() ? std::optional(leastLeft) : std::nullopt;
  }

 private:
  std::vector<ActionPtr> parts_;
  std::vector<Action*> running_;
};

class Repeat final : public Action {
 public:
  /// Without `times` it never finishes.
  Repeat(std::optional<int> times, ActionPtr body) : times_(times), body_(std::move(body)) {}

  void start(Node& node) override {
    laps_ = 0;
    body_->start(node);
  }

  std::optional<Seconds> advance(Node& node, Seconds elapsed) override {
    // One frame may hold several laps: a body of 0.1 given 0.25 completes two and starts the third
    // with 0.05.
    while (const std::optional<Seconds> left = body_->advance(node, elapsed)) {
      if (times_ && ++laps_ >= *times_) return left;
      // Restarting comes before the check below, so that the body is ready for the next frame even
      // when the loop breaks off.
      body_->start(node);
      // A body that takes no time would go round for ever within this frame.
      if (!times_ && *left >= elapsed) break;
      elapsed = *left;
    }
    return std::nullopt;
  }

 private:
  std::optional<int> times_;
  ActionPtr body_;
  int laps_ = 0;
};

ActionPtr fade(Seconds duration, std::optional<std::uint8_t> start, std::uint8_t target) {
  // Without a given start, the fade begins at the node's opacity of that moment. From 255 to 0 at
  // 0.999, the change of -254.7 is cut to -254, which leaves 1.
  return tween(duration, [=](Node& node) {
    return [&node, from = start.value_or(node.opacity()), target](float t) {
      // Rounding towards the start keeps the target for the very end: games read it as "finished".
      node.setOpacity(
          static_cast<std::uint8_t>(from + static_cast<int>(static_cast<float>(target - from) * t)));
    };
  });
}

ActionPtr setVisible(bool visible) {
  // With no duration the interpolator runs once, on the first advance rather than at the start.
  return tween(0, [visible](Node& node) { return [&node, visible](float) { node.setVisible(visible); }; });
}

}  // namespace

ActionPtr tween(Seconds duration, std::function<Interpolator(Node&)> begin, Ease ease) {
  return std::make_unique<Tween>(duration, std::move(begin), ease);
}

ActionPtr moveTo(Seconds duration, Point target, Ease ease) {
  const auto begin = [target](Node& node) {
    return [&node, from = node.position(), target](float t) { node.setPosition(lerp(from, target, t)); };
  };
  return tween(duration, begin, ease);
}

ActionPtr scaleTo(Seconds duration, float x, float y, Ease ease) {
  const auto begin = [x, y](Node& node) {
    return [&node, fromX = node.scaleX(), fromY = node.scaleY(), x, y](float t) {
      node.setScale(std::lerp(fromX, x, t), std::lerp(fromY, y, t));
    };
  };
  return tween(duration, begin, ease);
}

ActionPtr scaleTo(Seconds duration, float scale, Ease ease) { return scaleTo(duration, scale, scale, ease); }
ActionPtr fadeTo(Seconds duration, std::uint8_t opacity) { return fade(duration, std::nullopt, opacity); }
ActionPtr fadeIn(Seconds duration) { return fade(duration, 0, 255); }

ActionPtr rotateTo(Seconds duration, float angle) {
  return tween(duration, [angle](Node& node) {
    // The remainder lies between -180 and 180. From 350 to 10 it is 20, so the node turns from
    // -10, which looks the same as 350, up to 10. Counting back from the target makes the end
    // exact; a half turn is made positive to settle its direction.
    const float shortest = std::remainder(angle - node.rotation(), 360.0F);
    const float turn = shortest == -180 ? 180 : shortest;
    return [&node, angle, turn](float t) { node.setRotation(std::lerp(angle - turn, angle, t)); };
  });
}

ActionPtr rotateBy(Seconds duration, float angle, Ease ease) {
  const auto begin = [angle](Node& node) {
    return [&node, from = node.rotation(), angle](float t) { node.setRotation(from + angle * t); };
  };
  return tween(duration, begin, ease);
}

ActionPtr jumpBy(Seconds duration, Point offset, float height, int jumps) {
  return tween(duration, [=](Node& node) {
    return [&node, from = node.position(), offset, height, jumps](float t) {
      // The fraction of the current jump; the parabola below peaks at `height` when it is 0.5.
      // With two jumps the first peak comes at a progress of 0.25. At the end the fraction is 0,
      // so the node lands without any height.
      const float arc = std::fmod(t * static_cast<float>(jumps), 1.0F);
      node.setPosition(from + offset * t + Point{0, 4 * height * arc * (1 - arc)});
    };
  });
}

ActionPtr delay(Seconds duration) {
  return tween(duration, [](Node&) { return [](float) {}; });
}

ActionPtr show() { return setVisible(true); }
ActionPtr hide() { return setVisible(false); }

ActionPtr call(std::function<void()> function) {
  // The inner lambda refers to the function stored in the outer one, which the tween owns. Repeats
  // therefore call the same object, and any state it holds carries on.
  return tween(0, [function = std::move(function)](Node&) { return [&function](float) { function(); }; });
}

ActionPtr sequence(std::vector<ActionPtr> steps) { return std::make_unique<Sequence>(std::move(steps)); }
ActionPtr spawn(std::vector<ActionPtr> parts) { return std::make_unique<Spawn>(std::move(parts)); }
ActionPtr repeat(int times, ActionPtr body) { return std::make_unique<Repeat>(times, std::move(body)); }
ActionPtr repeatForever(ActionPtr body) { return std::make_unique<Repeat>(std::nullopt, std::move(body)); }

}  // namespace engine::action
