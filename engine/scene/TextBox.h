#pragma once

#include <functional>
#include <string>

#include "engine/scene/Control.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

namespace engine {

struct TextBoxDef {
  enum class Mode { anyText, singleLine };  ///< A single line refuses a line break within typed text.

  Size size;
  std::string background;  ///< A nine-slice picture.
  TextStyle style{.size = 36, .colour = {0, 0, 0}};
  Colour editingTint{255, 225, 110};  ///< Colours the background while the box is being edited.
  std::uint8_t idleOpacity = 255;     ///< The background's while it is not.
  int maxLength = 32;                 ///< In characters.
  Mode mode = Mode::anyText;
  std::function<void()> onEditingBegan;
};

/// A box to type into. A tap starts editing; Return, a tap on another box or `endEditing` ends it.
class TextBox final : public Control {
 public:
  explicit TextBox(TextBoxDef def);

  const std::string& text() const { return label_.text(); }
  void setText(const std::string& text);

  bool isEditing() const { return editing_; }

  /// Stops taking keys, which hides the keyboard where there is one.
  void endEditing() { setEditing(false); }

  /// Appends the printable characters of `utf8`, as many as there is room for. Bytes that are not part of a
  /// well-formed character are left out.
  void insert(const std::string& utf8);
  void deleteBackward();

 private:
  void activate() override;
  void setEditing(bool editing);
  void restartCaret();
  void blink();

  TextBoxDef def_;
  Sprite& background_;
  Label& label_;
  Node& caret_;
  bool editing_ = false;
};

}  // namespace engine
