/*
 * Plays particle effects and skeleton animations on a stage and judges them by comparing whole
 * frames. A frame taken beforehand serves as the reference: a difference means that something is
 * showing or moving, and equality means that nothing is left or that nothing jumped. Recorded
 * faults are checked at the end of each test, so good files must stay silent and bad ones must
 * complain once.
 */
#include <gmock/gmock.h>

#include "engine/effects/ParticleSystem.h"
#include "engine/effects/SkeletonAnimation.h"
#include "tests/support/Scratch.h"
#include "tests/support/Stage.h"

namespace engine {
namespace {

class EffectNodes : public testing::Test, public support::Stage {
 protected:
  /// At a size that fits the stage.
  template <class Kind>
  Kind& show(std::shared_ptr<Kind> node, Point position = {100, 10}) {
    node->setScale(0.4F);
    return add(std::move(node), position);
  }

  support::FaultRecorder faults;
};

TEST_F(EffectNodes, ParticlesShowAndLeaveNothingBehind) {
  const auto empty = frame();
  for (const char* file : {"Z_grapeFireworks.plist", "Pink_Star_Explosion_Particle.plist"}) {
    const ParticleSystem& particles = show(ParticleSystem::create(file), {100, 100});
    wait(0.25);
    EXPECT_FALSE(frame() == empty) << file;
    wait(1.8);
    // The spent node is still on the stage, so the empty frame shows that it draws nothing, and
    // the next file starts from a clean picture.
    EXPECT_TRUE(particles.isSpent()) << file;
    EXPECT_TRUE(frame() == empty) << file;
  }
  EXPECT_THAT(faults.lines(), testing::IsEmpty());
}

TEST_F(EffectNodes, EachReadingAnimationMovesAndEndsAsTheNextBegins) {
  SkeletonAnimation& boy = show(SkeletonAnimation::create("Wizzo Boy.json", "Wizzo Boy.atlas"));
  for (const char* name : {"breathing", "read_time_face_down", "read_time", "read_time_eyeani",
                           "read_time_face_up", "breathing"}) {
    // Taken in the last pose of the previous animation, or in the untouched pose on the first
    // pass. The new animation has to start from exactly this frame.
    const auto before = frame();
    boy.setToSetupPose();
    boy.setAnimation(name, false);
    EXPECT_EQ(boy.animation(), name);
    EXPECT_TRUE(frame() == before) << name << " begins with a jump";
    wait(1);
    EXPECT_FALSE(frame() == before) << name << " stands still";
    wait(2.05);
  }
  EXPECT_THAT(faults.lines(), testing::IsEmpty());
}

TEST_F(EffectNodes, WhatCannotBePlayedIsReportedOnceAndShowsNothing) {
  const auto empty = frame();
  EXPECT_TRUE(show(ParticleSystem::create("boy.json")).isSpent());
  SkeletonAnimation::create("boy.json", "boy.atlas")->setAnimation("flying", true);
  for (const auto& [json, atlas] : {std::pair{"boy.json", "absent.atlas"}, {"boy.png", "boy.atlas"}}) {
    // Neither node could load, yet later calls on it must be harmless and add no fault of their
    // own: the list below has one line per cause, in order.
    SkeletonAnimation& broken = show(SkeletonAnimation::create(json, atlas));
    broken.setAnimation("clapping with blinks", true);
    broken.setToSetupPose();
    EXPECT_EQ(broken.animation(), "");
  }
  wait(0.1);
  EXPECT_TRUE(frame() == empty);
  using testing::HasSubstr;
  EXPECT_THAT(faults.lines(), testing::ElementsAre(HasSubstr("boy.json"), HasSubstr("flying"),
                                                   HasSubstr("absent.atlas"), HasSubstr("boy.png")));
}

}  // namespace
}  // namespace engine
