/*
 * Ties a particle file to the scene: the emitter moves the particles and the quad batch draws
 * them. Both live in one Playing object, whose presence is what tells a playing system from a
 * spent one. It is dropped once the last particle is gone.
 */
#include "engine/effects/ParticleSystem.h"

#include "engine/Services.h"
#include "engine/effects/Emitter.h"
#include "engine/effects/QuadBatch.h"

namespace engine {

struct ParticleSystem::Playing {
  // The emitter has to be built before the batch, which asks it for its capacity. Only the bursts
  // are moved out, so the picture and shapes can still be read.
  explicit Playing(ParticleEffect effect)
      : emitter(std::move(effect.bursts), randomSource()),
        batch(effect.picture, emitter.capacity()),
        cellWidth(1 / static_cast<float>(effect.shapes)) {}

  Emitter emitter;
  QuadBatch batch;
  float cellWidth;
};

std::shared_ptr<ParticleSystem> ParticleSystem::create(const std::string& file) {
  return std::make_shared<ParticleSystem>(file);
}

ParticleSystem::ParticleSystem(const std::string& file) : file_(file) {
  auto effect = loadAsset<ParticleEffect>(assets(), file, ParticleEffect::parse);
  if (!effect) return;
  playing_ = std::make_unique<Playing>(std::move(*effect));
  schedule(&ParticleSystem::advance);
}

ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::advance(Seconds elapsed) {
  // Needs no null check, because advance is scheduled only once playing_ is set, and unscheduled
  // when it is reset.
  playing_->emitter.advance(elapsed);
  if (!playing_->emitter.isSpent()) return;
  playing_.reset();
  unschedule(&ParticleSystem::advance);
}

void ParticleSystem::draw(Graphics& graphics, const Transform& toPixels) {
  if (!playing_) return;
  auto& [emitter, batch, cellWidth] = *playing_;
  for (const auto& [centre, side, angle, shape, colour] : emitter.particles()) {
    const float cosine = std::cos(angle);
    const float sine = std::sin(angle);
    // With 4 shapes, shape 2 covers the picture from 0.5 to 0.75 across and its full height.
    const Rect cell{static_cast<float>(shape) * cellWidth, 0, cellWidth, 1};
    batch.add({cosine, sine, -sine, cosine, centre.x, centre.y}, {side, side}, cell, colour);
  }
  batch.flush(graphics, toPixels);
}

}  // namespace engine
