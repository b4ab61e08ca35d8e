// Level 93: four kinds of hanky on washing lines, each with a colour and a print of its own.

#include <algorithm>

#include "Classes/levels/drag/Level93Layout.h"
#include "art/levels/scenes/Props.h"

namespace art {
namespace {

using namespace palette;
using namespace props;
using namespace quillby::level93;

constexpr int perLine = 4;
/// How far above a hanky's point the line runs through its pegs.
constexpr float pegHeight = 35;

/// A printed cloth that hangs from two pegs and stirs in the wind.
Drawing hanky(Colour colour, const Drawing& print) {
  const Path cloth(
      "M-33 33 Q0 24 33 33 C29 10 33 -12 39 -33 C22 -44 12 -30 -2 -36 C-14 -42 -24 -40 -33 -36 C-38 -14 -30 "
      "10 -33 33 Z");
  const Drawing folds = shape(
      "M-28 32 Q-26 -4 -14 -42 H-4 Q-20 0 -28 32 M28 32 Q20 0 22 -42 H30 Q24 0 28 32 Z", ink.withAlpha(0.1F));
  const Drawing hem =
      cloth.stroke(colour, 13) + cloth.scaled(0.86F).stroke(white, {.width = 1.5F, .dash = 3});
  return ((cloth.fill(colour) + print + hem + folds).clipped(cloth) +
          cloth.stroke(colour.darker(0.3F), 1.5F) +
          copies(rectangle({7, 18}, 2.5F).fill(timber.lighter(), bark, 1.2F), {{-27, 33}, {27, 33}}))
      .around({})
      .sized({86, 86});
}

std::vector<Drawing> hankies() {
  const auto repeated = [](const Drawing& motif, int count, int columns, Size pitch) {
    return grid(std::vector(count, motif), columns, pitch);
  };
  return {hanky(red, repeated(circle(5).fill(white), 9, 3, {18, 17}).moved({0, -4})),
          hanky(blue, repeated(rectangle({7, 110}).fill(white), 7, 7, {17, 0}).rotated(45)),
          hanky(yellow, star(21).fill(purple, purple, 3).moved({0, -5})),
          hanky(green.darker(0.1F), heart(38).fill(white).at({1, -5}))};
}

struct Place {
  Point at;
  int kind;
};

/// The places in reading order.
std::vector<Place> places() {
  std::vector<Place> all;
  for (int number = 1; const Point at : slotPoints) all.push_back({at, kindOf(number++)});
  std::ranges::sort(all, {}, [](const Place& place) { return -place.at.y; });
  for (auto first = all.begin(); first != all.end(); first += perLine)
    std::ranges::sort(first, first + perLine, {}, [](const Place& place) { return place.at.x; });
  return all;
}

/// Two posts on a lawn, with a line through each row of places.
Drawing garden() {
  constexpr Rect window{492, 100, 436, 460};
  Drawing all = slab(window, downwards(rgb(0xBFE8FF), rgb(0xF2FBFF))) +
                oval({710, 96}, {620, 70}, rgb(0x9BDD7E)) + strokes("M504 116 V540 M916 116 V540", timber, 9);
  const std::vector<Place> spots = places();
  for (auto first = spots.begin(); first != spots.end(); first += perLine) {
    std::vector<Point> knots{{504, first->at.y + 4}};
    for (int i = 0; i < perLine; ++i) knots.push_back(first[i].at);
    knots.push_back({916, knots.back().y + 4});
    all += curveThrough(knots).moved({0, pegHeight}).stroke(bark, 2.5F);
  }
  return card(grown(window, 10).size()).at(window.centre() - Point{0, 3}) + print(all, grown(window, -2));
}

/// The pattern to copy: small and on paper, so that nobody tries to move its hankies.
Drawing model() {
  const std::vector<Drawing> kinds = hankies();
  std::vector<Drawing> hung;
  for (const Place& place : places()) hung.push_back(kinds[place.kind - 1].scaled(0.8F));
  const Drawing lines = lined(line({-158, 0}, {158, 0}).stroke(bark, 2), {0, 154}, {0, -98}, perLine);
  return card({350, 400})
      .with(lines + grid(hung, perLine, {78, 84}), {0, -4})
      .with(tile({190, 52}, orange, text("Copy me!", 32)), {0, 204})
      .padded(32);
}

Drawing swapping() {
  const std::vector<Drawing> kinds = hankies();
  const ArrowStyle style{.bend = 30};
  return card({330, 150}, row({kinds[1].scaled(1.3F), kinds[0].scaled(1.3F)}, 50)) +
         arrow({-80, 90}, {80, 90}, style) + arrow({80, -90}, {-80, -90}, style) +
         icon("backhand-index-pointing-up", 76).at({-44, -40});
}

void draw(Sheet& sheet) {
  // The model and the garden each have a card of their own.
  sheet.picture("level93_Background-Frame.png", blank({2, 2}));
  sheet.picture("level93_Left-Side-Image.png", model().at({280, 324}).trimmed().around(patternCentre));
  sheet.picture("level93_Right Side background.png", garden().around(matCentre));
  sheet.pictures("level93_Hankies-%d.png", hankies());
  sheet.picture("level93_Advice.png", adviceCard({360, 62}, "Drop a hanky on another to swap", 24));
  sheet.hint(93, row({model().trimmed(), swapping()}, 50), "Drop one hanky on another to swap them.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
