/*
 * Turns nodes into buttons: a face becomes a child, the button takes the face's size, and a press
 * changes how the face looks. `activate` calls the handler; the toggle first moves on to its next
 * face, so its handler already finds the new index.
 */
#include "engine/scene/Menu.h"

namespace engine {

void MenuItem::activate() {
  if (handler_) handler_(*this);
}

void MenuItem::wear(std::shared_ptr<Node> face) {
  // The size comes first, because the centre below is taken from it and `face` is moved away.
  setSize(face->size());
  addChild(std::move(face)).setPosition(size().centre());
}

std::shared_ptr<MenuItemSprite> MenuItemSprite::create(const std::string& normal, const std::string& selected,
                                                       Handler handler) {
  return std::make_shared<MenuItemSprite>(Sprite::create(normal), Sprite::create(selected),
                                          std::move(handler));
}

MenuItemSprite::MenuItemSprite(std::shared_ptr<Sprite> normal, std::shared_ptr<Sprite> selected,
                               Handler handler)
    : MenuItem(std::move(handler)), normal_(*normal), selected_(*selected) {
  wear(std::move(normal));
  // The size stays that of the normal picture, even if this one's differs.
  addChild(std::move(selected)).setPosition(size().centre());
  setPressed(false);
}

void MenuItemSprite::setPictures(const std::string& normal, const std::string& selected) {
  normal_.setPicture(normal);
  selected_.setPicture(selected);
}

void MenuItemSprite::setPressed(bool pressed) {
  normal_.setVisible(!pressed);
  selected_.setVisible(pressed);
}

MenuItemLabel::MenuItemLabel(std::shared_ptr<Label> label, Handler handler)
    : MenuItem(std::move(handler)), label_(*label) {
  wear(std::move(label));
}

void MenuItemLabel::setPressed(bool pressed) { label_.setScale(pressed ? 1.1F : 1); }

MenuItemToggle::MenuItemToggle(std::vector<std::shared_ptr<MenuItem>> faces, Handler handler)
    : MenuItem(std::move(handler)), faces_(std::move(faces)) {
  // The faces are only for show: the toggle takes the touches.
  for (const auto& face : faces_) face->setEnabled(false);
  // An empty list throws here, from `at`. Otherwise the face has no parent yet, so its removal
  // does nothing.
  select(0);
}

void MenuItemToggle::select(std::size_t index) {
  // The face leaves the tree but lives on in `faces_`, ready to be worn again.
  faces_.at(selected_)->removeFromParent();
  selected_ = index;
  wear(faces_[selected_]);
}

void MenuItemToggle::setPressed(bool pressed) { faces_[selected_]->setPressed(pressed); }

void MenuItemToggle::activate() {
  // With three faces the index runs 0, 1, 2 and back to 0.
  select((selected_ + 1) % faces_.size());
  MenuItem::activate();
}

std::shared_ptr<Menu> Menu::create(std::shared_ptr<MenuItem> item) {
  auto menu = std::make_shared<Menu>();
  menu->addChild(std::move(item));
  return menu;
}

}  // namespace engine
