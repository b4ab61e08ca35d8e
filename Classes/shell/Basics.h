// The engine's everyday names, and the game's one unit of length.
#pragma once

#include "engine/core/Log.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

namespace quillby {

namespace action = engine::action;
using engine::Colour;
using engine::Ease;
using engine::Label;
using engine::log;
using engine::Node;
using engine::Point;
using engine::Rect;
using engine::Seconds;
using engine::Size;
using engine::Sprite;
using engine::Touch;

/// The area that every screen is laid out in. The engine stretches it over the window and reports it as the
/// window's size.
inline constexpr Size designSize{1024, 768};

/// A place in that area. Since the window has the same size, it needs no converting.
using designPoint = Point;
inline constexpr designPoint screenCentre = designSize.centre();

/// The scale at which a picture rests, on each axis and on both: 1, for the same reason.
inline constexpr float baseScale = 1;
inline constexpr float meanScale = 1;

/// The pure blue of some captions. No background makes it stand out by itself, so it gets a white outline.
inline constexpr Colour captionBlue{0, 0, 255};

namespace font {
inline constexpr const char* rounded = "Arial Rounded MT Bold";
inline constexpr const char* plain = "Arial";
inline constexpr const char* badge = "Babycakes";
inline constexpr const char* caption = "Garishing Worse";
inline constexpr const char* button = "Showcard Gothic";
}  // namespace font

}  // namespace quillby
