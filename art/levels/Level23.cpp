// Level 23: a meadow, with a river that can be slid out of the dog's way.

#include "art/kit/Kit.h"

namespace art {
namespace {

using namespace palette;

/// As tall as a river must be for the game to centre it on the meadow. A finger at its left side wins.
constexpr Rect meadow = Rect::around({536, 366}, {672, 549});
constexpr Point dogPoint{450, 242};
constexpr Point foodPoint{787, 285};
constexpr Colour lawn = rgb(0x8FDB6E);

Drawing tuft() { return Path("M0 0 L-7 11 M0 0 V15 M0 0 L7 11").stroke(lawn.darker(0.22F), 3); }

/// The track from the dog to its dinner.
Drawing track() {
  const Path way("M410 196 C540 180 640 262 800 250");
  return way.stroke(sand, 64) + way.stroke(edge, {.width = 5, .dash = 8, .gap = 22});
}

Drawing framedMeadow() {
  Drawing all = rectangleOver(grown(meadow, 14), 22).fill(cream) + rectangleOver(meadow, 10).fill(lawn);
  for (const Point at : {Point{250, 140},
                         {330, 300},
                         {240, 400},
                         {470, 380},
                         {560, 560},
                         {610, 430},
                         {575, 140},
                         {720, 400},
                         {840, 370},
                         {700, 170},
                         {400, 125},
                         {300, 590}}) {
    all += tuft().moved(at);
  }
  all +=
      icon("deciduous-tree", 140).standingOn({440, 470}) + icon("evergreen-tree", 140).standingOn({790, 470});
  all += icon("tulip", 50).at({770, 135}) + icon("sunflower", 62).at({825, 145});
  return all + track() + icon("butterfly", 46).rotated(20).at({300, 480});
}

/// A little arrow to either side.
Path pointers() {
  return polygon({{-6, 14}, {-26, 0}, {-6, -14}}, 3) + polygon({{6, 14}, {26, 0}, {6, -14}}, 3);
}

/// A knob with an arrow to either side.
Drawing handle() { return disc(76, yellow, pointers().fill(ink)); }

/// Edged like a sticker: it is the one thing here that moves.
Drawing river() {
  const Path course("M0 -300 C30 -220 26 -170 0 -110 C-26 -50 -26 10 0 70 C26 130 26 200 -8 300");
  Drawing all = course.moved({6, -4}).stroke(shadow, 122) + course.stroke(white, 120) +
                course.stroke(rgb(0x35A9F2), 104);
  const Drawing ripple =
      Path("M-20 0 q5 -7 10 0 q5 7 10 0 q5 -7 10 0 q5 7 10 0").stroke(white.withAlpha(0.8F), 3.5F);
  for (const Point at : {Point{16, -245}, {18, -190}, {-12, -60}, {4, 85}, {12, 210}, {2, 250}}) {
    all += ripple.at(at);
  }
  all += icon("duck", 62).at({16, 155}) + recolouredIcon("fish", 54, orange).rotated(15).at({6, -125});
  all += handle().at({-16, 10});
  return all.cropped(Rect::around({}, {172, meadow.height}));
}

/// Where the handle comes to rest when the river lies along the meadow's left edge, and the way there.
Drawing restingPlace() {
  constexpr Point handleAt{274, 376};
  const Drawing ghost =
      circle(40).fill(white.withAlpha(0.3F)) + circle(40).stroke(white, {.width = 4, .dash = 10, .gap = 6});
  return ghost.at(handleAt) + pointers().fill(white).faded(0.6F).at(handleAt) +
         arrow({500, handleAt.y}, handleAt + Point{52, 0}, {.colour = white, .width = 12, .dashed = true});
}

Drawing dog() { return icon("dog", 124).mirrored().at({-12, 0}).around({}); }

Drawing dinner() {
  Drawing all = icon("bone", 74).outlined(brown, 1.5F).rotated(-8).at({14, 38});
  for (const Point at : {Point{-34, 12}, {-16, 20}, {2, 14}, {20, 14}, {36, 11}}) {
    all += circle(13).fill(brown, brown.darker(), 2).at(at);
  }
  return all +
         polygon({{-50, 10}, {50, 10}, {64, -38}, {-64, -38}}, 9).fill(red).with(text("DOG", 28, white));
}

void draw(Sheet& sheet) {
  // The game stacks three pictures here: a tuft, the whole meadow, and over it the place for the handle.
  sheet.picture("Level23_main_Frame-BG.png", tuft());
  sheet.picture("Level23_main_Frame.png", framedMeadow().around(meadow.centre()));
  sheet.picture("Level23_main_Puzzle-Background.png", restingPlace().around(meadow.centre()));
  sheet.picture("Level23_main_River.png", river());
  sheet.picture("Level23_main_Dog-Food.png", dinner());
  sheet.picture("Level23_main_Dog.png", dog());

  const float y = meadow.centre().y;
  sheet.hint(23,
             framedMeadow() + river().faded(0.25F).at({593, y}) + river().at({290, y}) + dog().at(dogPoint) +
                 dinner().at(foodPoint) + arrow({570, 376}, {330, 376}, {.width = 20, .outline = ink}) +
                 icon("backhand-index-pointing-up", 110).at({270, 320}),
             "Slide the river to the left side, and let go.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
