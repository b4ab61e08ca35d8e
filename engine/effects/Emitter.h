#pragma once

#include <span>
#include <vector>

#include "engine/core/Random.h"
#include "engine/effects/ParticleEffect.h"

namespace engine {

/// How a living particle looks at one moment.
struct Particle {
  Point position;
  float size = 0;
  float angle = 0;  ///< Radians anticlockwise.
  int shape = 0;
  Colour colour;
};

/// Plays a particle effect once. All chance is decided at the start and each flight is a formula of time, so
/// an effect looks the same at any frame rate.
class Emitter {
 public:
  Emitter(std::vector<Burst> bursts, Random& random);

  void advance(double seconds);

  /// The particles that are alive now, in the order of their bursts.
  std::span<const Particle> particles() const { return living_; }

  /// How many particles there are in all.
  std::size_t capacity() const { return flights_.size(); }

  /// Whether the last particle has come and gone.
  bool isSpent() const { return time_ >= duration_; }

 private:
  struct Flight {
    Point velocity;
    float lifetime;
    float spin;
    Colour colour;
  };

  void show(const Burst& burst, std::span<const Flight> flights);

  std::vector<Burst> bursts_;
  std::vector<Flight> flights_;
  std::vector<Particle> living_;
  double time_ = 0;
  double duration_ = 0;
};

}  // namespace engine
