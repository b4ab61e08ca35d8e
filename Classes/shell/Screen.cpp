/*
 * Gives the screens their shared fitting and input behaviour. The host's height arrives through
 * atomics: ScaleMyView_Init applies it at once, while followHostScale is polled and animates only
 * when a request is waiting.
 */
#include "Classes/shell/Screen.h"

#include "Classes/shell/Globals.h"
#include "Classes/shell/Router.h"
#include "Classes/shell/Sounds.h"

namespace quillby {
namespace {

constexpr Point topCentre{0.5F, 1};

/// Lowers the host's flag in the same step as reading it, so that a request is never lost in between.
bool takeScaleRequest() { return IsScaleWithAnimation.exchange(false, std::memory_order_acquire); }

}  // namespace

Screen::Screen() {
  setAnchor(topCentre);
  setBackKeyEnabled(true);
  setTouchEnabled(true);
}

void Screen::logTouchEnd() const {
  constexpr const char* rule = "============================================";
  log("%s", rule);
  log("ccp(POSX*%2.0f,POSY*%2.0f)", touchLocation.x, touchLocation.y);
  log("%s", rule);
}

void Screen::squeeze(Sprite& background) {
  setScaleX(ScaleingRatio);
  // The background shrinks with its parent and has to make up for it. With a ratio of 0.8 and a
  // baseScale of 1 it gets 1.25, and 0.8 times 1.25 is the full width again.
  background.setScaleX(static_cast<float>(baseScale + (1.05 - ScaleingRatio)));
}

void Screen::ScaleMyView_Init() {
  // Dropped before the height is read, so a request that arrives later keeps its flag and is still
  // animated.
  takeScaleRequest();
  setScaleY(ScalePixels / 100);
}

void Screen::followHostScale(float widthScale) {
  if (takeScaleRequest()) run(action::scaleTo(0.5, widthScale, ScalePixels / 100));
}

void Screen::onBackKey() {
  stopAllEffects();
  showTitle();
}

bool handledMark(Node& node) {
  // The exact comparison relies on the node's X scale being set to baseScale itself; a node scaled
  // otherwise counts as marked.
  if (node.scaleX() != baseScale) return true;
  node.setScaleX(baseScale * 1.01F);
  return false;
}

void pauseLevelTree(Node& level) {
  level.pause();
  for (const auto& child : level.children()) child->pause();
}

void resumeLevelTree(Node& level) {
  level.resume();
  for (const auto& child : level.children()) child->resume();
}

}  // namespace quillby
