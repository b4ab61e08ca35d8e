// Each helper makes a node, puts it at a design point, adds it to a parent and returns it.
#pragma once

#include <string>

#include "Classes/shell/Basics.h"
#include "engine/scene/Menu.h"

namespace quillby {

using engine::MenuItem;

Sprite& createSprite(Node& parent, const std::string& name, designPoint at, int tag = 0);
Sprite& createBackground(Node& parent, const std::string& name);
Label& createLabel(Node& parent, const std::string& text, designPoint at, float size, Colour colour, int tag);

// Every button gets a menu of its own, so buttons can stand anywhere in the parent.
engine::MenuItemSprite& createButton(Node& parent, const std::string& normal, const std::string& selected,
                                     MenuItem::Handler handler, designPoint at);

/// A button of one picture, which fades while it is pressed.
engine::MenuItemSprite& createButton(Node& parent, const std::string& name, MenuItem::Handler handler,
                                     designPoint at);

engine::MenuItemToggle& createToggleButton(Node& parent, const std::string& first, const std::string& second,
                                           MenuItem::Handler handler, designPoint at);
engine::MenuItemLabel& createLabelButton(Node& parent, const std::string& text, MenuItem::Handler handler,
                                         designPoint at, float size);
engine::MenuItemToggle& createLabelToggleButton(Node& parent, const std::string& first,
                                                const std::string& second, MenuItem::Handler handler,
                                                designPoint at, float size);

/// The name of a numbered frame of an animation: ("walk", 42) gives "walk0042.png".
std::string fileNumber(const std::string& prefix, int n);

}  // namespace quillby
