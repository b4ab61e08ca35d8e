#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Control.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

namespace engine {

/// A button.
class MenuItem : public Control {
 public:
  using Handler = std::function<void(MenuItem& tapped)>;

 protected:
  explicit MenuItem(Handler handler) : handler_(std::move(handler)) {}

  void activate() override;

  /// Adds `face` as a child that fills the item, which takes its size.
  void wear(std::shared_ptr<Node> face);

 private:
  friend class MenuItemToggle;

  Handler handler_;
};

/// A button that shows one sprite, and another while it is pressed.
class MenuItemSprite final : public MenuItem {
 public:
  static std::shared_ptr<MenuItemSprite> create(const std::string& normal, const std::string& selected,
                                                Handler handler = {});

  MenuItemSprite(std::shared_ptr<Sprite> normal, std::shared_ptr<Sprite> selected, Handler handler);

  void setPictures(const std::string& normal, const std::string& selected);

 private:
  void setPressed(bool pressed) override;

  Sprite& normal_;
  Sprite& selected_;
};

/// A button of text, which grows a little while it is pressed.
class MenuItemLabel final : public MenuItem {
 public:
  explicit MenuItemLabel(std::shared_ptr<Label> label, Handler handler = {});

 private:
  void setPressed(bool pressed) override;

  Label& label_;
};

/// A button that looks like one of several items, and moves on to the next with each tap.
class MenuItemToggle final : public MenuItem {
 public:
  MenuItemToggle(std::vector<std::shared_ptr<MenuItem>> faces, Handler handler);

  std::size_t selectedIndex() const { return selected_; }

 private:
  void setPressed(bool pressed) override;
  void activate() override;
  void select(std::size_t index);

  std::vector<std::shared_ptr<MenuItem>> faces_;
  std::size_t selected_ = 0;
};

/// Holds menu items, which stand where they would in the menu's parent.
class Menu final : public Node {
 public:
  static std::shared_ptr<Menu> create(std::shared_ptr<MenuItem> item);
};

}  // namespace engine
