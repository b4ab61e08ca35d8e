/*
 * Supplies random numbers from a Mersenne Twister, seeded by the system's random device when no
 * source is given.
 */
#include "engine/core/Random.h"

#include <random>

namespace engine {

Random::Source Random::seeded(std::uint32_t seed) {
  return [generator = std::mt19937(seed)]() mutable { return static_cast<std::uint32_t>(generator()); };
}

Random::Random(Source source) : source_(source ? std::move(source) : seeded(std::random_device{}())) {}

}  // namespace engine
