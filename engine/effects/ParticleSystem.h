#pragma once

#include <memory>
#include <string>

#include "engine/scene/Node.h"

namespace engine {

/// Plays the effect of a particle file once, about its own position. Afterwards it is an empty node.
class ParticleSystem final : public Node {
 public:
  /// Starts at once. A missing or malformed file is reported, and gives a system that is already spent.
  static std::shared_ptr<ParticleSystem> create(const std::string& file);

  explicit ParticleSystem(const std::string& file);
  ~ParticleSystem() override;

  const std::string& file() const { return file_; }
  bool isSpent() const { return !playing_; }

 private:
  struct Playing;

  void advance(Seconds elapsed);
  void draw(Graphics& graphics, const Transform& toPixels) override;

  std::string file_;
  std::unique_ptr<Playing> playing_;
};

}  // namespace engine
