#pragma once

#include <memory>
#include <string>

#include "engine/scene/Node.h"

namespace engine {

/// A character made of pictures on bones. The node's position is the skeleton's root.
class SkeletonAnimation final : public Node {
 public:
  /// A missing or malformed file is reported, and gives a node that shows nothing and has no animations.
  static std::shared_ptr<SkeletonAnimation> create(const std::string& jsonFile, const std::string& atlasFile);

  SkeletonAnimation(const std::string& jsonFile, const std::string& atlasFile);
  ~SkeletonAnimation() override;

  /// Plays an animation now, in place of the current one and of any that are waiting.
  void setAnimation(const std::string& name, bool loop);

  /// Plays an animation after the others. One that the skeleton lacks is reported and skipped.
  void addAnimation(const std::string& name, bool loop);

  /// Forgets the current animation and those that are waiting. The pose stays.
  void clearAnimation();

  void setToSetupPose();

  /// The name of the current animation, which stays current after its end; empty if there is none.
  const std::string& animation() const;

 private:
  struct Figure;

  void advance(Seconds elapsed);
  void draw(Graphics& graphics, const Transform& toPixels) override;

  std::string file_;
  std::unique_ptr<Figure> figure_;
};

}  // namespace engine
