/*
 * Plays bursts of particles as formulas of time. The constructor draws every random value and
 * stores one flight per particle, burst after burst. Each advance then rebuilds the list of living
 * particles from the total time, so nothing is carried over from the previous frame but the clock.
 */
#include "engine/effects/Emitter.h"

#include <algorithm>

namespace engine {
namespace {

/// The share of its life over which a particle fades out.
constexpr float fadingShare = 0.25F;

/// How far a speed of 1 has carried a particle at `age`.
float reach(float drag, float age) {
  // Without drag the formula would divide zero by zero; its limit there is the age itself. With a
  // drag of 2, an age of 1 gives about 0.43.
  constexpr float negligibleDrag = 1e-4F;
  return drag < negligibleDrag ? age : -std::expm1(-drag * age) / drag;
}

}  // namespace

Emitter::Emitter(std::vector<Burst> bursts, Random& random) : bursts_(std::move(bursts)) {
  const auto vary = [&](float variance) { return random.between(-variance, variance); };
  for (const Burst& burst : bursts_) {
    for (int i = 0; i < burst.count; ++i) {
      // Each particle sits in the middle of its share of the fan: 4 particles over 360 degrees
      // about 90 head for -45, 45, 135 and 225.
      const double heading = radians(burst.direction + burst.spread * ((i + 0.5) / burst.count - 0.5));
      const Point unit{static_cast<float>(std::cos(heading)), static_cast<float>(std::sin(heading))};
      flights_.push_back({.velocity = unit * (burst.speed + vary(burst.speedVariance)),
                          .lifetime = burst.lifetime + vary(burst.lifetimeVariance),
                          .spin = static_cast<float>(radians(vary(burst.spin))),
                          .colour = burst.colours[i % burst.colours.size()]});
      duration_ = std::max<double>(duration_, burst.delay + flights_.back().lifetime);
    }
  }
  living_.reserve(flights_.size());
}

void Emitter::advance(double seconds) {
  time_ += seconds;
  living_.clear();
  std::span<const Flight> flights = flights_;
  for (const Burst& burst : bursts_) {
    if (time_ >= burst.delay) show(burst, flights.first(burst.count));
    // Flights are skipped even for a burst that has not begun, or the next burst would show the
    // wrong ones.
    flights = flights.subspan(burst.count);
  }
}

void Emitter::show(const Burst& burst, std::span<const Flight> flights) {
  const auto age = static_cast<float>(time_ - burst.delay);
  const float travel = reach(burst.drag, age);
  const Point centre = burst.origin - Point{0, burst.gravity * age * age / 2};
  for (const Flight& flight : flights) {
    if (age >= flight.lifetime) continue;
    const float progress = age / flight.lifetime;
    Colour colour = flight.colour;
    // At a progress of 0.875 half the fade is left, which gives an alpha of 127.
    colour.alpha = static_cast<std::uint8_t>(255 * std::min(1.0F, (1 - progress) / fadingShare));
    living_.push_back({.position = centre + flight.velocity * travel,
                       .size = std::lerp(burst.startSize, burst.endSize, progress),
                       .angle = flight.spin * age,
                       .shape = burst.shape,
                       .colour = colour});
  }
}

}  // namespace engine
