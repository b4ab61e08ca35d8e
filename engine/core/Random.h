#pragma once

#include <cstdint>
#include <functional>

namespace engine {

/// The one source of chance, so that a run can be repeated.
class Random {
 public:
  using Source = std::function<std::uint32_t()>;

  /// A source that gives the same numbers for the same seed on every machine.
  static Source seeded(std::uint32_t seed);

  /// Draws from `source`, or from an unpredictable seed if that is empty.
  explicit Random(Source source = {});

  /// 32 random bits.
  std::uint32_t next() { return source_(); }

  /// A number from 0 up to, but not including, 1.
  double unit() { return next() / 4294967296.0; }

  float between(float low, float high) { return static_cast<float>(low + (high - low) * unit()); }

 private:
  Source source_;
};

}  // namespace engine
