#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Colour.h"
#include "engine/core/Geometry.h"
#include "engine/data/Parsed.h"

namespace engine {

/// A handful of particles thrown out from one point at one moment. Angles are degrees anticlockwise from the
/// right; a variance is how far one particle may differ from the value, either way.
struct Burst {
  int count = 1;
  int shape = 0;                ///< Which cell of the effect's picture they show.
  std::vector<Colour> colours;  ///< Given to the particles in turn. Never empty.
  Point origin;
  float delay = 0;
  float lifetime = 1;
  float lifetimeVariance = 0;
  float direction = 90;
  float spread = 360;  ///< The fan about `direction` that the particles share evenly.
  float speed = 0;
  float speedVariance = 0;
  float drag = 0;     ///< How fast the speed dies away: it falls to 1/e in 1/drag seconds.
  float gravity = 0;  ///< Downward acceleration.
  float startSize = 16;
  float endSize = 16;
  float spin = 0;  ///< The fastest that a particle turns, in degrees a second.
};

/// A number of a burst: its key in a file, and the range that a file may give it.
struct BurstNumber {
  static constexpr float huge = 100000;

  const char* key;
  float Burst::*member;
  float lowest = 0;
  float highest = huge;
};

inline constexpr BurstNumber burstNumbers[] = {{"delay", &Burst::delay, 0, 60},
                                               {"lifetime", &Burst::lifetime, 0, 60},
                                               {"lifetimeVariance", &Burst::lifetimeVariance, 0, 60},
                                               {"direction", &Burst::direction, -360, 360},
                                               {"spread", &Burst::spread, 0, 360},
                                               {"speed", &Burst::speed},
                                               {"speedVariance", &Burst::speedVariance},
                                               {"drag", &Burst::drag},
                                               {"gravity", &Burst::gravity, -BurstNumber::huge},
                                               {"startSize", &Burst::startSize},
                                               {"endSize", &Burst::endSize},
                                               {"spin", &Burst::spin}};

/// What a particle file holds. The file is a property list whose keys are the names of these members and of
/// `Burst`'s, with colours written as "#RRGGBB". Only the picture and the bursts are required.
struct ParticleEffect {
  static constexpr int maxParticles = 2000;

  static Parsed<ParticleEffect> parse(std::string_view xml);

  std::string picture;
  int shapes = 1;  ///< The picture is a row of this many square cells.
  std::vector<Burst> bursts;
};

}  // namespace engine
