#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/core/Colour.h"
#include "engine/core/Transform.h"
#include "engine/scene/Scheduler.h"

namespace engine {

class Graphics;

/// An element of the scene graph: a rectangle with a place in its parent, which owns it.
class Node : public std::enable_shared_from_this<Node> {
 public:
  Node() = default;
  virtual ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  // ---- Place and look

  /// Where the anchor stands, measured from the parent's lower left corner.
  Point position() const { return position_; }
  void setPosition(Point position) { position_ = position; }

  /// The point that the node is placed by and turns and scales about, in fractions of its size.
  Point anchor() const { return anchor_; }
  void setAnchor(Point anchor) { anchor_ = anchor; }

  Size size() const { return size_; }

  float scaleX() const { return scale_.x; }
  float scaleY() const { return scale_.y; }
  void setScaleX(float x) { scale_.x = x; }
  void setScaleY(float y) { scale_.y = y; }
  void setScale(float x, float y) { scale_ = {x, y}; }
  void setScale(float scale) { scale_ = {scale, scale}; }

  /// In degrees, clockwise.
  float rotation() const { return rotation_; }
  void setRotation(float angle) { rotation_ = angle; }

  /// An invisible node hides its children too, but keeps its bounding box.
  bool isVisible() const { return visible_; }
  void setVisible(bool visible) { visible_ = visible; }

  std::uint8_t opacity() const { return opacity_; }
  void setOpacity(std::uint8_t opacity) { opacity_ = opacity; }

  /// A number for the game's own use.
  int tag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }

  // ---- Spaces

  Transform toParent() const;
  Transform toScreen() const;

  /// The node's rectangle under its own scale and rotation, in the parent's space.
  Rect boundingBox() const { return toParent().bounds(rect()); }

  /// A point of the screen in the node's own space, unless the node is scaled to nothing.
  std::optional<Point> fromScreen(ScreenPoint point) const;

  /// Whether a point of the screen lies on the node's rectangle.
  bool covers(ScreenPoint point) const;

  // ---- Tree

  Node* parent() const { return parent_; }

  /// In drawing order: by z, and by arrival where z is equal.
  const std::vector<std::shared_ptr<Node>>& children() const { return children_; }

  template <class Kind>
  Kind& addChild(std::shared_ptr<Kind> child, int z = 0) {
    Kind& added = *child;
    adopt(std::move(child), z);
    return added;
  }

  void removeFromParent();

  int zOrder() const { return z_; }

  /// Arrives anew among its siblings, above all others of that z.
  void setZOrder(int z);

  /// Calls `visit` on this node and on all below it, in drawing order. It must leave the tree as it is.
  template <class Visitor>
  void forEach(Visitor&& visit) {
    visit(*this);
    for (const auto& child : children_) child->forEach(visit);
  }

  /// Whether this node and all above it are visible.
  bool isShown() const { return visible_ && (parent_ == nullptr || parent_->isShown()); }

  /// Draws the node and then its children. `parentToPixels` maps the parent's space onto the target.
  void drawTree(Graphics& graphics, const Transform& parentToPixels);

  // ---- Time

  void run(ActionPtr action) { scheduler_.run(std::move(action), *this); }
  void stopAllActions() { scheduler_.stopAllActions(); }
  bool hasActions() const { return scheduler_.hasActions(); }

  /// Calls a method of this node every frame, or every `interval`. It may take the frame's length.
  template <class Class, class Signature>
  void schedule(Signature Class::*method, Seconds interval = 0) {
    scheduler_.schedule({MethodId(method), bound(method), interval, interval, true});
  }

  /// Calls a method of this node once. One that is already scheduled stays due when it was.
  template <class Class, class Signature>
  void scheduleOnce(Signature Class::*method, Seconds delay) {
    scheduler_.schedule({MethodId(method), bound(method), delay});
  }

  template <class Class, class Signature>
  void unschedule(Signature Class::*method) {
    scheduler_.unschedule(MethodId(method));
  }

  void unscheduleAll() { scheduler_.unscheduleAll(); }

  /// A paused node holds its actions and schedules, also those started meanwhile. Its children run on.
  bool isPaused() const { return scheduler_.isPaused(); }
  void pause() { scheduler_.setPaused(true); }
  void resume() { scheduler_.setPaused(false); }

 protected:
  /// Draws the node's own content, beneath its children.
  virtual void draw(Graphics& /*graphics*/, const Transform& /*toPixels*/) {}

  /// The point of the node's own space that its position refers to.
  virtual Point origin() const { return pivot(); }

  void setSize(Size size) { size_ = size; }
  Rect rect() const { return {0, 0, size_.width, size_.height}; }

 private:
  friend class Director;

  Point pivot() const { return {anchor_.x * size_.width, anchor_.y * size_.height}; }
  void adopt(std::shared_ptr<Node> child, int z);

  template <class Class, class Signature>
  std::function<void(Seconds)> bound(Signature Class::*method) {
    return [self = static_cast<Class*>(this), method]([[maybe_unused]] Seconds elapsed) {
      if constexpr (std::is_invocable_v<decltype(method), Class*, Seconds>) {
        (self->*method)(elapsed);
      } else {
        (self->*method)();
      }
    };
  }

  Point position_;
  Point anchor_{0.5F, 0.5F};
  Size size_;
  Point scale_{1, 1};
  float rotation_ = 0;
  bool visible_ = true;
  std::uint8_t opacity_ = 255;
  int tag_ = 0;
  int z_ = 0;
  Node* parent_ = nullptr;
  std::vector<std::shared_ptr<Node>> children_;
  Scheduler scheduler_;
};

/// The root of all that is on the screen at one time.
class Scene final : public Node {};

}  // namespace engine
