/*
 * Joins a skeleton to the scene: the node's schedule moves the pose on, and drawing hands the
 * resulting pieces to a quad batch. Both live in one private structure that exists even when
 * loading fails, so the calls need no null checks. Whether the batch is present tells a loaded
 * figure from an empty one.
 */
#include "engine/effects/SkeletonAnimation.h"

#include "engine/Services.h"
#include "engine/effects/QuadBatch.h"
#include "engine/effects/Skeleton.h"

namespace engine {

/// Without files it is a skeleton of no bones, on which every operation is harmless.
struct SkeletonAnimation::Figure {
  Skeleton skeleton{Rig{}};
  std::optional<QuadBatch> batch;
};

std::shared_ptr<SkeletonAnimation> SkeletonAnimation::create(const std::string& jsonFile,
                                                             const std::string& atlasFile) {
  return std::make_shared<SkeletonAnimation>(jsonFile, atlasFile);
}

SkeletonAnimation::SkeletonAnimation(const std::string& jsonFile, const std::string& atlasFile)
    : file_(jsonFile), figure_(std::make_unique<Figure>()) {
  // The atlas comes first because parsing the skeleton looks up its regions there.
  const auto atlas = loadAsset<Atlas>(assets(), atlasFile, Atlas::parse);
  if (!atlas) return;
  auto rig =
      loadAsset<Rig>(assets(), jsonFile, [&](std::string_view json) { return Rig::parse(json, *atlas); });
  if (!rig) return;
  // The slots must be counted before the rig is moved from on the next line. A slot yields at most
  // one piece, so this is the most that a pose can show.
  figure_->batch.emplace(atlas->picture, rig->slots.size());
  figure_->skeleton = Skeleton(std::move(*rig));
  schedule(&SkeletonAnimation::advance);
}

// Defined here because destroying the figure needs its complete type, which the header only
// declares.
SkeletonAnimation::~SkeletonAnimation() = default;

void SkeletonAnimation::setAnimation(const std::string& name, bool loop) {
  // Clearing comes first, so a name that the rig lacks leaves nothing playing and the last pose on
  // show.
  clearAnimation();
  addAnimation(name, loop);
}

void SkeletonAnimation::addAnimation(const std::string& name, bool loop) {
  const bool added = figure_->skeleton.addAnimation(name, loop);
  // Files that did not load have been reported once already.
  if (!added && figure_->batch) assets().reportMissing(file_, "no animation \"" + name + '"');
}

void SkeletonAnimation::clearAnimation() { figure_->skeleton.clearAnimation(); }

void SkeletonAnimation::setToSetupPose() { figure_->skeleton.setToSetupPose(); }

const std::string& SkeletonAnimation::animation() const { return figure_->skeleton.animation(); }

void SkeletonAnimation::advance(Seconds elapsed) { figure_->skeleton.advance(elapsed); }

void SkeletonAnimation::draw(Graphics& graphics, const Transform& toPixels) {
  auto& [skeleton, batch] = *figure_;
  if (!batch) return;
  for (const auto& [transform, extent, region] : skeleton.pieces()) {
    // The node's opacity goes into each piece as it is added, so a fade shows in the next drawing
    // without posing again.
    batch->add(transform, extent, region, {.alpha = opacity()});
  }
  batch->flush(graphics, toPixels);
}

}  // namespace engine
