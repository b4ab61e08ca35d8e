#include "engine/scene/Director.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/device/Graphics.h"

namespace engine {
namespace {

// A longer gap means that the machine slept or stalled, and that time was not the player's.
constexpr Seconds longestFrame = 0.25;

}  // namespace

Director::Director(std::function<void()> onSceneChanged) : onSceneChanged_(std::move(onSceneChanged)) {}

void Director::setFrameSize(Size size) {
  // A size that is no number is no size, and the frame keeps the one it had.
  if (std::isfinite(size.width)) frameSize_.width = std::max(size.width, 1.0F);
  if (std::isfinite(size.height)) frameSize_.height = std::max(size.height, 1.0F);
}

ScreenPoint Director::toPixels(ScreenPoint point) const {
  return stretchOntoPixels(windowSize(), frameSize_).map(point);
}

ScreenPoint Director::fromPixels(ScreenPoint pixel) const {
  // Stretching turns the y axis over, and stretching back turns it over again.
  return stretchOntoPixels(frameSize_, windowSize()).map(pixel);
}

void Director::startAnimation() {
  if (!std::exchange(animating_, true)) justResumed_ = true;
}

void Director::update(Seconds elapsed) {
  settle();
  // Time that is no number counts as none: NaN would pass any bound and keep a sequence stepping for ever.
  if (!std::isfinite(elapsed)) elapsed = 0;
  elapsed = std::exchange(justResumed_, false) ? frameInterval_ : std::clamp(elapsed, 0.0, longestFrame);

  scene_->forEach([this](Node& node) {
    if (node.scheduler_.beginFrame()) busyNodes_.push_back(node.shared_from_this());
  });
  for (const auto& node : busyNodes_) {
    if (mayRun(*node)) node->scheduler_.advanceActions(*node, elapsed);
  }
  for (const auto& node : busyNodes_) {
    if (mayRun(*node)) node->scheduler_.advanceTimers(elapsed);
  }
  busyNodes_.clear();
  settle();
}

bool Director::mayRun(const Node& node) const {
  // An earlier handler of this frame may have removed the node or replaced its scene.
  const Node* root = &node;
  while (root->parent() != nullptr) root = root->parent();
  return root == scene_.get() && !nextScene_;
}

void Director::draw(Graphics& graphics) {
  scene_->drawTree(graphics, stretchOntoPixels(windowSize(), graphics.targetSize()));
}

void Director::dispatch(const std::function<void(Input&)>& event) {
  if (!animating_) return;
  settle();
  event(*input_);
  settle();
}

void Director::settle() {
  if (!nextScene_) return;
  input_ = std::make_unique<Input>(*nextScene_);
  scene_ = std::exchange(nextScene_, nullptr);
  onSceneChanged_();
}

}  // namespace engine
