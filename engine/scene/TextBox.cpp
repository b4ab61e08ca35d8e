/*
 * An editable text field made of three children: a stretched background, a label that holds the
 * text, and a caret that blinks during editing. Typed bytes come in through `insert`, which
 * filters them before `setText` changes the label and moves the caret behind it. `activate` first
 * ends editing in the text boxes of the running scene, so that at most one of them is being
 * edited.
 */
#include "engine/scene/TextBox.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "engine/Services.h"
#include "engine/core/Utf8.h"
#include "engine/device/Graphics.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

constexpr Seconds blinkInterval = 0.5;

class Caret final : public Node {
 public:
  explicit Caret(const TextStyle& style) : colour_(style.colour) { setSize({3, style.size}); }

 private:
  void draw(Graphics& graphics, const Transform& toPixels) override {
    graphics.drawQuad(toPixels, {.rect = rect(), .colour = colour_});
  }

  Colour colour_;
};

// In UTF-8 the bytes 0x80 to 0xBF continue a character. An é, stored as C3 A9, is therefore
// counted once, at C3.
bool startsCharacter(char byte) { return (byte & 0xC0) != 0x80; }

}  // namespace

TextBox::TextBox(TextBoxDef def)
    : def_(std::move(def)),
      background_(addChild(std::make_shared<NineSlice>(def_.background, def_.size))),
      label_(addChild(Label::create("", def_.style))),
      caret_(addChild(std::make_shared<Caret>(def_.style))) {
  setSize(def_.size);
  background_.setPosition(size().centre());
  label_.setPosition(size().centre());
  // Has to follow `setSize`, because it places the caret by the centre of the box.
  setEditing(false);
}

void TextBox::setText(const std::string& text) {
  label_.setText(text);
  restartCaret();
}

void TextBox::insert(const std::string& utf8) {
  std::string typed = text();
  // `setText` does not check the length, so this can be negative; the loop then takes nothing.
  auto room = def_.maxLength - std::ranges::count_if(typed, startsCharacter);
  // Only whole characters get in, so that every text on the screen is well-formed whatever a host sends.
  for (std::string_view rest = utf8; room > 0 && !rest.empty();) {
    const std::string_view before = rest;
    const std::optional<char32_t> character = takeCharacter(rest);
    if (!character) continue;
    if (*character == U'\n' ? def_.mode == TextBoxDef::Mode::anyText : !isControl(*character)) {
      // What `takeCharacter` removed from the front of `rest` is this character, copied in its
      // original bytes.
      typed += before.substr(0, before.size() - rest.size());
      --room;
    }
  }
  setText(typed);
}

void TextBox::deleteBackward() {
  const auto last = std::find_if(text().rbegin(), text().rend(), startsCharacter);
  // `last` stands on the first byte of the last character, and its `base` would be one past that
  // byte. The step by `next` makes the cut fall before it. An empty text is left as it is.
  if (last != text().rend()) setText({text().begin(), std::next(last).base()});
}

void TextBox::activate() {
  if (editing_) return;
  director().runningScene().forEach([](Node& node) {
    if (auto* other = dynamic_cast<TextBox*>(&node)) other->endEditing();
  });
  setEditing(true);
  if (def_.onEditingBegan) def_.onEditingBegan();
}

void TextBox::setEditing(bool editing) {
  editing_ = editing;
  background_.setTint(editing ? def_.editingTint : Colour{});
  background_.setOpacity(editing ? 255 : def_.idleOpacity);
  restartCaret();
}

void TextBox::restartCaret() {
  caret_.setPosition(size().centre() + Point{label_.size().width / 2 + caret_.size().width, 0});
  caret_.setVisible(editing_);
  // Scheduling alone would keep the old due time. Removed first, the timer starts over, and the
  // caret stays visible for a whole interval after each change.
  unschedule(&TextBox::blink);
  if (editing_) schedule(&TextBox::blink, blinkInterval);
}

void TextBox::blink() { caret_.setVisible(!caret_.isVisible()); }

}  // namespace engine
