#include "engine/effects/Timeline.h"

namespace engine {
namespace {

float bezier(float first, float second, float t) {
  const float left = 1 - t;
  return 3 * left * t * (left * first + t * second) + t * t * t;
}

}  // namespace

float Curve::at(float time) const {
  // The curve gives both axes from a parameter, so the parameter for this time is found by halving.
  constexpr int halvings = 16;
  float parameter = 0;
  float step = 0.5F;
  for (int i = 0; i < halvings; ++i, step /= 2) {
    if (bezier(x1, x2, parameter + step) <= time) parameter += step;
  }
  return bezier(y1, y2, parameter);
}

}  // namespace engine
