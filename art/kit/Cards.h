// The furniture of the puzzles. Each piece is centred on the origin, and its box is exactly the size asked
// for.
#pragma once

#include <string_view>

#include "art/kit/Drawing.h"

namespace art {

/// A cream card with a lip below. `content` goes on the middle of its face, shrunk if it does not fit.
Drawing card(Size size, const Drawing& content = {});
/// A card in another colour.
Drawing tile(Size size, Colour colour = palette::yellow, const Drawing& content = {});
/// A round tile.
Drawing disc(float diameter, Colour colour, const Drawing& content = {});
/// A dark tray for loose pieces to wait on.
Drawing tray(Size size);
/// The dashed place for a piece on a card or a board.
Drawing slot(Size size);
/// The dashed place for a piece on the sky, a tray or a picture.
Drawing skySlot(Size size);

/// A card with a word or a number. Give a set of answers one `textSize`; 0 takes it from the card's height.
Drawing wordCard(Size size, std::string_view words, float textSize = 0);
/// A coloured tile with a letter or a number, in ink or in white, whichever reads better.
Drawing wordTile(Size size, std::string_view words, Colour colour = palette::yellow, float textSize = 0);
/// A card that `picture` is scaled to fill, with an optional caption below it.
Drawing pictureCard(Size size, const Drawing& picture, std::string_view caption = {});
/// A `pictureCard` of an icon.
Drawing iconCard(Size size, std::string_view iconName, std::string_view caption = {});
/// A card that says how a puzzle is played: a pointing hand, then the words.
Drawing adviceCard(Size size, std::string_view words, float textSize = 28);
/// A glossy button with a white word on it.
Drawing button(Size size, std::string_view label, Colour colour = palette::green);

}  // namespace art
