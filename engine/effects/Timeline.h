#pragma once

#include <algorithm>
#include <optional>
#include <vector>

namespace engine {

/// The pace of a change: a cubic Bézier curve from (0, 0) to (1, 1), by its two handles. Even by default.
struct Curve {
  float x1 = 0;
  float y1 = 0;
  float x2 = 1;
  float y2 = 1;

  /// The share of the change that is done when the share `time` of its time has passed.
  float at(float time) const;
};

/// A value at a moment, and the pace at which it changes into the next key's. Without a curve it jumps there.
template <typename Value>
struct Key {
  double time = 0;
  Value value{};
  std::optional<Curve> curve;
};

/// Keys in order of time.
template <typename Value>
using Timeline = std::vector<Key<Value>>;

/// The latest key that `time` has reached, if any.
template <typename Value>
const Key<Value>* keyAt(const Timeline<Value>& timeline, double time) {
  const auto next = std::ranges::upper_bound(timeline, time, {}, &Key<Value>::time);
  return next == timeline.begin() ? nullptr : &*(next - 1);
}

/// The value between the keys at `time`. It is `rest` before the first key, and stays put after the last.
template <typename Value>
Value valueAt(const Timeline<Value>& timeline, double time, Value rest) {
  const Key<Value>* key = keyAt(timeline, time);
  if (!key) return rest;
  if (key == &timeline.back() || !key->curve) return key->value;
  const Key<Value>& next = *(key + 1);
  const auto share = static_cast<float>((time - key->time) / (next.time - key->time));
  return key->value + (next.value - key->value) * key->curve->at(share);
}

}  // namespace engine
