/*
 * Builds the puzzle pieces by stacking simple shapes. The lip, the shadow and the corner radius
 * follow from the shorter side of a piece, and `faceOf` and `roomOn` turn them into the areas for
 * the face and its content. `slab` paints shadow, lip and face and then lays the content on top;
 * `card` and `tile` choose its colours, and the pieces with words or pictures pass their content
 * through those two.
 */
#include "art/kit/Cards.h"

#include <algorithm>

#include "art/kit/Icons.h"
#include "art/kit/Shapes.h"
#include "art/kit/Text.h"

namespace art {
namespace {

float shorterSide(Size size) { return std::min(size.width, size.height); }
// The second rule takes over at a side of about 82: a side of 50 gives a radius of 10, and a side
// of 200 gives 20, not 40.
float cornerRadius(Size size) { return std::min(shorterSide(size) * 0.2F, 14 + shorterSide(size) * 0.03F); }
float lipHeight(Size size) { return std::clamp(std::round(shorterSide(size) * 0.06F), 3.0F, 7.0F); }
float shadowHeight(Size size) { return std::floor(lipHeight(size) / 2); }

/// The top of a slab, above its lip and its shadow.
Rect faceOf(Size size) {
  // At 100 x 100 the lip is 6 and the shadow 3, so the face is 91 high and its centre lies 4.5
  // above the origin.
  const float below = lipHeight(size) + shadowHeight(size);
  return Rect::around({0, below / 2}, {size.width, size.height - below});
}

/// The part of a face that content may take up.
Rect roomOn(Size size) { return grown(faceOf(size), -std::min(shorterSide(size) * 0.08F, 12.0F)); }

Drawing slab(Size size, float radius, Colour top, Colour lip, const Drawing& content) {
  const Path face = rectangleOver(faceOf(size), radius);
  // The lowest copy of the face ends exactly at the lower edge of `size`, so the box of the whole
  // stack is `size`, centred on the origin. The offsets given to `with` rely on that.
  const Drawing body = face.moved({0, -lipHeight(size) - shadowHeight(size)}).fill(palette::shadow) +
                       face.moved({0, -lipHeight(size)}).fill(lip) + face.fill(top);
  return body.with(content.shrunkTo(roomOn(size).size()), face.centre());
}

Drawing hollow(Size size, Colour floor, Colour dashes) {
  constexpr float lineWidth = 2.5F;
  // The outline is one line width smaller than the piece, half on each side, which leaves room for
  // a stroke centred on it.
  const Path outline = rectangle({size.width - lineWidth, size.height - lineWidth}, cornerRadius(size));
  return outline.fill(floor) + outline.dashed(dashes, lineWidth);
}

Drawing wordsFor(Size size, std::string_view words, float textSize, Colour colour) {
  // The length is in bytes. On a shorter side of 100, "12" is set at 60 and "apple" at 42.
  const float share = words.size() <= 3 ? 0.6F : 0.42F;
  return text(words, textSize > 0 ? textSize : shorterSide(size) * share, colour);
}

Colour readableOn(Colour ground) {
  // The weights add up to 1, so the brightness runs from 0 to 1. Yellow comes to about 0.81 and
  // gets ink; navy comes to about 0.30 and gets white.
  return 0.3F * ground.r + 0.59F * ground.g + 0.11F * ground.b > 0.64F ? palette::ink : palette::white;
}

}  // namespace

Drawing card(Size size, const Drawing& content) {
  return slab(size, cornerRadius(size), palette::cream, palette::edge, content);
}

Drawing tile(Size size, Colour colour, const Drawing& content) {
  return slab(size, cornerRadius(size), colour, colour.darker(), content);
}

Drawing disc(float diameter, Colour colour, const Drawing& content) {
  const Size size{diameter, diameter};
  const Path face = circle(faceOf(size).height / 2).at(faceOf(size).centre());
  const Drawing body = face.moved({0, -lipHeight(size) - shadowHeight(size)}).fill(palette::shadow) +
                       face.moved({0, -lipHeight(size)}).fill(colour.darker()) + face.fill(colour);
  // The face is only as wide as it is high, 91 for a diameter of 100, so `sized` widens the box to
  // the full diameter.
  return body.sized(size).with(content.shrunkTo({diameter * 0.7F, diameter * 0.7F}), face.centre());
}

Drawing tray(Size size) { return tile(size, palette::navy); }

Drawing slot(Size size) { return hollow(size, palette::sand, palette::edge.darker(0.3F)); }

Drawing skySlot(Size size) { return hollow(size, palette::shadow, palette::white.withAlpha(0.85F)); }

Drawing wordCard(Size size, std::string_view words, float textSize) {
  return card(size, wordsFor(size, words, textSize, palette::ink));
}

Drawing wordTile(Size size, std::string_view words, Colour colour, float textSize) {
  return tile(size, colour, wordsFor(size, words, textSize, readableOn(colour)));
}

Drawing pictureCard(Size size, const Drawing& picture, std::string_view caption) {
  const Rect room = grown(roomOn(size), -shorterSide(size) * 0.03F);
  // `fitted` also enlarges a small picture, which `card` alone would not do.
  if (caption.empty()) return card(size, picture.fitted(room.size()));
  // A card 150 high gets a strip of 30. The picture loses that much height and moves up by half of
  // it, which keeps it clear of the caption.
  const float strip = std::clamp(size.height * 0.2F, 22.0F, 40.0F);
  const Drawing words = text(caption, strip * 0.82F).shrunkTo({roomOn(size).width, strip * 2});
  return card(size)
      .with(picture.fitted({room.width, room.height - strip}), room.centre() + Point{0, strip / 2})
      .with(words, {0, room.y + strip * 0.3F});
}

Drawing iconCard(Size size, std::string_view iconName, std::string_view caption) {
  return pictureCard(size, icon(iconName), caption);
}

Drawing adviceCard(Size size, std::string_view words, float textSize) {
  return card(
      size, row({icon("backhand-index-pointing-up", textSize * 1.4F), text(words, textSize)}, textSize / 4));
}

Drawing button(Size size, std::string_view label, Colour colour) {
  const Rect face = grown(faceOf(size), -4);
  const Drawing gloss =
      rectangleOver({face.x, face.centre().y, face.width, face.height / 2}, cornerRadius(size) - 3)
          .fill(downwards(palette::white.withAlpha(0.3F), palette::white.withAlpha(0.04F)));
  const Drawing words =
      text(label, {.size = size.height * 0.52F, .colour = palette::white, .outline = colour.darker(0.4F)});
  // The gloss lies over the tile but under the label, so the words keep their full colour.
  return (tile(size, colour) + gloss).with(words.shrunkTo(roomOn(size).size()), face.centre());
}

}  // namespace art
