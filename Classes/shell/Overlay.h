#pragma once

#include <string>

#include "Classes/shell/UiHelpers.h"

namespace quillby {

/// Where a closed overlay is left, out of sight and out of reach.
inline constexpr Point ParkedOverlayPosition{6764, 4646};

/// A dimmed screen over a level, with buttons on it. While it is open the level gets no new touches.
class Overlay : public engine::Layer {
 protected:
  /// Dims the level and covers it against touches. It comes before the overlay's pictures and buttons.
  void addDimBackground();

  void addButton(const std::string& picture, designPoint at, MenuItem::Handler handler);

  /// Clicks, and disables `item` so that it acts at most once.
  static void spend(MenuItem& item);

  /// Lets the level go on and parks the overlay.
  void close();

  static void onHome(MenuItem& item);

 private:
  /// The dim background is a button that does nothing: it takes every touch that the real ones leave.
  static void onBg(MenuItem& /*item*/) {}
};

}  // namespace quillby
