/*
 * Starts short animations and particle bursts on nodes; the calls only set them going and do not
 * wait for the end.
 */
#include "Classes/frame/Feedback.h"

#include "engine/effects/ParticleSystem.h"

namespace quillby {

void popIn(Node& node, float rest) {
  // Set at once, so that the growth starts from nothing whatever scale the node had.
  node.setScale(0);
  node.run(action::scaleTo(0.3, rest, Ease::backOut));
}

void answerPulse(Node& node, Seconds half, float low, float rest) {
  node.run(action::sequence(action::scaleTo(half, low), action::scaleTo(half, rest)));
}

void answerSpin(Node& node, Seconds duration) { node.run(action::rotateBy(duration, 360)); }

void placementBurst(Node& level, Point at, int z) {
  level.addChild(engine::ParticleSystem::create("Pink_Star_Explosion_Particle.plist"), z).setPosition(at);
}

}  // namespace quillby
