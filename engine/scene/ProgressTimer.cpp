/*
 * Uncovers a picture by drawing a fan of triangles from its centre to its rim, as far round as the
 * percentage reaches, while an action moves that percentage towards its target.
 */
#include "engine/scene/ProgressTimer.h"

#include <algorithm>
#include <array>

#include "engine/device/Graphics.h"

namespace engine {

void ProgressTimer::progressTo(Seconds duration, float target) {
  run(action::tween(duration, [this, target](Node&) {
    return [this, from = percentage_, target](float t) { percentage_ = std::lerp(from, target, t); };
  }));
}

void ProgressTimer::draw(Graphics& graphics, const Transform& toPixels) {
  const auto vertexAt = [this](Point uv) {
    return Vertex{{uv.x * size().width, (1 - uv.y) * size().height}, vertexColour(), uv};
  };
  // Where a hand at `angle` from twelve o'clock leaves the picture's rectangle.
  const auto rimAt = [&](double angle) {
    const double x = std::sin(radians(angle));
    const double y = std::cos(radians(angle));
    // Scales the hand to end on the edge of the unit square: at 45 degrees x and y are both 0.707
    // and reach is 1.414, which gives uv (1, 0), the top right corner.
    const double reach = 2 * std::max(std::abs(x), std::abs(y));
    return vertexAt(ScreenPoint{0.5 + x / reach, 0.5 - y / reach}.rounded());
  };

  // A fan of one triangle for each stretch of the rim between corners.
  static constexpr std::array<double, 6> stops{0, 45, 135, 225, 315, 360};
  // One per cent is 3.6 degrees. At 50 the sweep is 180, which takes three triangles: 0 to 45, 45
  // to 135 and 135 to 180.
  const double sweep = percentage_ * 3.6;
  std::array<Vertex, 3 * (stops.size() - 1)> fan;
  std::size_t count = 0;
  for (std::size_t stop = 0; stop + 1 < stops.size() && stops[stop] < sweep; ++stop) {
    fan[count++] = vertexAt({0.5F, 0.5F});
    fan[count++] = rimAt(stops[stop]);
    fan[count++] = rimAt(std::min(stops[stop + 1], sweep));
  }
  graphics.draw(toPixels, {.vertices = std::span(fan).first(count), .texture = &texture()});
}

}  // namespace engine
