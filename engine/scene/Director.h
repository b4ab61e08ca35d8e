#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Input.h"
#include "engine/scene/Node.h"

namespace engine {

/// Runs one scene at a time, stretched over the frame.
class Director {
 public:
  /// `onSceneChanged` is called when a new scene has taken over and the old one is gone.
  explicit Director(std::function<void()> onSceneChanged);

  /// In pixels.
  Size frameSize() const { return frameSize_; }
  void setFrameSize(Size size);

  /// Stretches an area of this size over the whole frame, without keeping its proportions.
  void setDesignSize(Size size) { designSize_ = size; }

  /// The design size once it is set; until then, the frame's.
  Size windowSize() const { return designSize_.value_or(frameSize_); }

  /// Between design units and pixels from the frame's top left corner.
  ScreenPoint toPixels(ScreenPoint point) const;
  ScreenPoint fromPixels(ScreenPoint pixel) const;

  Seconds frameInterval() const { return frameInterval_; }
  void setFrameInterval(Seconds interval) { frameInterval_ = interval; }

  Scene& runningScene() const { return *scene_; }

  /// Shows `scene` as soon as the running handler has returned.
  void replaceScene(std::shared_ptr<Scene> scene) { nextScene_ = std::move(scene); }

  /// While animation is stopped no time passes and no input arrives.
  bool isAnimating() const { return animating_; }
  void stopAnimation() { animating_ = false; }
  void startAnimation();

  /// Asks the host to close the game.
  void end() { ended_ = true; }
  bool hasEnded() const { return ended_; }

  // ---- For the engine

  /// Runs the scene's actions, then its schedules.
  void update(Seconds elapsed);
  void draw(Graphics& graphics);

  const Input& input() const { return *input_; }
  void dispatch(const std::function<void(Input&)>& event);

  /// Carries out a pending scene replacement. No handler may be running.
  void settle();

 private:
  bool mayRun(const Node& node) const;

  std::function<void()> onSceneChanged_;
  Size frameSize_{1, 1};
  std::optional<Size> designSize_;
  Seconds frameInterval_ = 1.0 / 60;
  bool animating_ = true;
  bool justResumed_ = false;
  bool ended_ = false;
  std::shared_ptr<Scene> scene_ = std::make_shared<Scene>();
  std::shared_ptr<Scene> nextScene_;
  std::unique_ptr<Input> input_ = std::make_unique<Input>(*scene_);
  std::vector<std::shared_ptr<Node>> busyNodes_;
};

}  // namespace engine
