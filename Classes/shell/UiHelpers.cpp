/*
 * Creates the sprites, labels and buttons that screens are built from. The button helpers differ
 * only in the item they make, and all end in addInOwnMenu, which places, scales and attaches it.
 * Text is set larger than asked and scaled down again, so label buttons pass textScale where
 * picture buttons keep baseScale.
 */
#include "Classes/shell/UiHelpers.h"

namespace quillby {
namespace {

using engine::MenuItemLabel;
using engine::MenuItemSprite;
using engine::MenuItemToggle;
using Faces = std::vector<std::shared_ptr<MenuItem>>;

/// The helpers' texts are set at twice their size and shown at this scale.
constexpr float textScale = 0.5F;

// The item carries the position and scale, not the menu around it. The returned reference does not
// own the item, so it is good only while the tree keeps it.
template <class Item>
Item& addInOwnMenu(Node& parent, const std::shared_ptr<Item>& item, designPoint at, float scale = baseScale) {
  item->setPosition(at);
  item->setScale(scale);
  parent.addChild(engine::Menu::create(item));
  return *item;
}

std::shared_ptr<MenuItemLabel> labelItem(const std::string& text, float size,
                                         MenuItem::Handler handler = {}) {
  // A size of 20 is set at 40 and shown at half scale, so it still looks like 20.
  return std::make_shared<MenuItemLabel>(Label::create(text, {font::button, size / textScale}),
                                         std::move(handler));
}

}  // namespace

Sprite& createSprite(Node& parent, const std::string& name, designPoint at, int tag) {
  Sprite& sprite = parent.addChild(Sprite::create(name));
  sprite.setPosition(at);
  sprite.setTag(tag);
  return sprite;
}

Sprite& createBackground(Node& parent, const std::string& name) {
  return createSprite(parent, name, screenCentre);
}

Label& createLabel(Node& parent, const std::string& text, designPoint at, float size, Colour colour,
                   int tag) {
  Label& label = parent.addChild(Label::create(text, {font::caption, size / textScale, colour}), 1);
  // Puts the design point at seven tenths of the text's height rather than at its middle.
  label.setAnchor({0.5F, 0.7F});
  label.setPosition(at);
  label.setScale(textScale);
  label.setTag(tag);
  return label;
}

MenuItemSprite& createButton(Node& parent, const std::string& normal, const std::string& selected,
                             MenuItem::Handler handler, designPoint at) {
  return addInOwnMenu(parent, MenuItemSprite::create(normal, selected, std::move(handler)), at);
}

MenuItemSprite& createButton(Node& parent, const std::string& name, MenuItem::Handler handler,
                             designPoint at) {
  // A second sprite of the same picture, because fading a shared one would fade the normal state
  // as well.
  const auto faded = Sprite::create(name);
  faded->setOpacity(50);
  return addInOwnMenu(parent,
                      std::make_shared<MenuItemSprite>(Sprite::create(name), faded, std::move(handler)), at);
}

MenuItemToggle& createToggleButton(Node& parent, const std::string& first, const std::string& second,
                                   MenuItem::Handler handler, designPoint at) {
  // Each face uses the other's picture as its pressed state, so a press already shows what the
  // toggle will change to. The faces get no handler of their own; the toggle holds it.
  const Faces faces{MenuItemSprite::create(first, second), MenuItemSprite::create(second, first)};
  return addInOwnMenu(parent, std::make_shared<MenuItemToggle>(faces, std::move(handler)), at);
}

MenuItemLabel& createLabelButton(Node& parent, const std::string& text, MenuItem::Handler handler,
                                 designPoint at, float size) {
  return addInOwnMenu(parent, labelItem(text, size, std::move(handler)), at, textScale);
}

MenuItemToggle& createLabelToggleButton(Node& parent, const std::string& first, const std::string& second,
                                        MenuItem::Handler handler, designPoint at, float size) {
  // Made without handlers, since the toggle itself takes the one handler for both faces.
  const Faces faces{labelItem(first, size), labelItem(second, size)};
  return addInOwnMenu(parent, std::make_shared<MenuItemToggle>(faces, std::move(handler)), at, textScale);
}

// Pads to four digits for n from 0 to 999: 7 gives 0007, 42 gives 0042 and 120 gives 0120.
std::string fileNumber(const std::string& prefix, int n) {
  const char* padding = "0";
  if (n <= 99) padding = n <= 9 ? "000" : "00";
  return prefix + padding + std::to_string(n) + ".png";
}

}  // namespace quillby
