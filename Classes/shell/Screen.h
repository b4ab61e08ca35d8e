#pragma once

#include "Classes/shell/Basics.h"

namespace quillby {

/// Behind every level and the complete screen.
inline constexpr const char* skyPicture = "Background_Ipad.png";

/// What the title, the levels and the complete screen have in common: they hear touches and the back key,
/// and they fit themselves to the window and to the room that the host leaves them.
class Screen : public engine::Layer {
 protected:
  Screen();

  /// Whether the last touch lies in the bounding box of one of this screen's children.
  bool isTouched(const Node& child) const { return child.boundingBox().contains(touchLocation); }

  void logTouchEnd() const;

  /// Squeezes the screen to ScaleingRatio, and widens its background to cover the window all the same.
  void squeeze(Sprite& background);

  /// Takes the host's height at once, and drops any request to animate to it.
  void ScaleMyView_Init();

  /// If the host has asked for a new height, animates to it, and to `widthScale`.
  void followHostScale(float widthScale);

  /// Leaves for the title.
  void onBackKey() override;

  /// The last touch point, in the screen's own space.
  Point touchLocation;
};

/// An X scale a hair above its base marks a step as taken, on the node that it belongs to.
/// Sets the mark, and says whether it was there already.
bool handledMark(Node& node);

/// Holds, or lets go on, the schedules and actions of a level and of its direct children.
void pauseLevelTree(Node& level);
void resumeLevelTree(Node& level);

}  // namespace quillby
