#pragma once

#include <functional>
#include <string>

#include "Classes/shell/UiHelpers.h"

namespace quillby {

/// Where a closed overlay is left, out of sight and out of reach.
inline constexpr Point ParkedOverlayPosition{6764, 4646};

/// A dimmed screen over a level, with buttons on it. While it is open the level gets no new touches.
class Overlay : public engine::Layer {
 protected:
  explicit Overlay(const char* openingSound);

  void addButton(const std::string& picture, Point at, MenuItem::Handler handler);

  /// A button that clicks and then does `act`, at most once.
  void addExitButton(const std::string& picture, Point at, std::function<void()> act);

  /// Lets the level go on and parks the overlay.
  void close();
};

}  // namespace quillby
