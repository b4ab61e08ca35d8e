/*
 * Places nodes in a tree and converts between their spaces. A node's transform leads into its
 * parent's space; multiplied up to the root it leads to the screen, and its inverse brings a touch
 * back into the node. Children are sorted by z as they are inserted, so drawing just walks them in
 * order.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cassert>

namespace engine {

Node::~Node() {
  // Something else may hold a child for a while longer.
  for (const auto& child : children_) child->parent_ = nullptr;
}

Transform Node::toParent() const {
  Transform transform{.a = scale_.x, .d = scale_.y};
  if (const float angle = std::fmod(rotation_, 360.0F); angle != 0) {
    const double cosine = std::cos(radians(angle));
    const double sine = std::sin(radians(angle));
    transform = Transform{cosine, -sine, sine, cosine} * transform;
  }
  const Point still = pivot();
  const Point offset = still - origin();
  const ScreenPoint moved = transform.map({still.x, still.y});
  // Puts the pivot at position plus offset. With width 100, anchor 0.5, scale 2 and position 200,
  // the offset is 0 and the pivot, 50, maps to 100. A shift of 100 then lands it on 200.
  transform.tx = double{position_.x} + offset.x - moved.x;
  transform.ty = double{position_.y} + offset.y - moved.y;
  return transform;
}

Transform Node::toScreen() const {
  return parent_ != nullptr ? parent_->toScreen() * toParent() : toParent();
}

std::optional<Point> Node::fromScreen(ScreenPoint point) const {
  const std::optional<Transform> back = toScreen().inverse();
  if (!back) return std::nullopt;
  return back->map(point).rounded();
}

bool Node::covers(ScreenPoint point) const {
  const std::optional<Point> own = fromScreen(point);
  return own && rect().contains(*own);
}

void Node::adopt(std::shared_ptr<Node> child, int z) {
  assert(child->parent_ == nullptr);
  child->parent_ = this;
  child->z_ = z;
  // The upper bound lies behind all equals: a new 5 among 0, 5, 9 goes between 5 and 9.
  children_.insert(std::ranges::upper_bound(children_, z, {}, &Node::z_), std::move(child));
}

void Node::removeFromParent() {
  if (parent_ == nullptr) return;
  // The parent may hold the last reference, so this one keeps the node alive until `parent_` is
  // cleared.
  const std::shared_ptr<Node> self = shared_from_this();
  std::erase(parent_->children_, self);
  parent_ = nullptr;
}

void Node::setZOrder(int z) {
  z_ = z;
  if (Node* owner = parent_) {
    std::shared_ptr<Node> self = shared_from_this();
    removeFromParent();
    owner->adopt(std::move(self), z);
  }
}

void Node::drawTree(Graphics& graphics, const Transform& parentToPixels) {
  if (!visible_) return;
  const Transform toPixels = parentToPixels * toParent();
  draw(graphics, toPixels);
  for (const auto& child : children_) child->drawTree(graphics, toPixels);
}

}  // namespace engine
