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

/// Leaves that peep out from behind both sides of the frame.
Drawing leaves() {
  Drawing all;
  for (const float angle : {45.0F, 135.0F, 90.0F}) {
    const Drawing leaf = Path("M0 0 Q30 40 0 84 Q-30 40 0 0 Z").fill(angle == 90 ? lawn : green) +
                         line({0, 0}, {0, 62}).stroke(green.darker(), 3);
    for (const float side : {-1.0F, 1.0F}) {
      all += leaf.transformed(Transform::turning(side * angle, {})).moved({side * 334, 0});
    }
  }
  return all.trimmed();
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
      icon("deciduous-tree", 150).standingOn({462, 455}) + icon("evergreen-tree", 140).standingOn({742, 485});
  all += icon("deciduous-tree", 125).standingOn({810, 440});
  all += icon("tulip", 50).at({770, 135}) + icon("sunflower", 62).at({825, 145});
  return all + icon("butterfly", 46).rotated(20).at({300, 480});
}

/// The track from the dog to its dinner.
Drawing track() {
  const Path way("M420 200 C540 180 640 262 800 250");
  return way.stroke(sand, 64) + way.stroke(edge, {.width = 5, .dash = 8, .gap = 22});
}

Drawing river() {
  const Path course("M0 -300 C30 -220 26 -170 0 -110 C-26 -50 -26 10 0 70 C26 130 26 200 -8 300");
  Drawing all = course.stroke(edge, 128) + course.stroke(paleBlue, 112) + course.stroke(rgb(0x35A9F2), 102);
  const Drawing ripple =
      Path("M-20 0 q5 -7 10 0 q5 7 10 0 q5 -7 10 0 q5 7 10 0").stroke(white.withAlpha(0.8F), 3.5F);
  for (const Point at : {Point{26, -240}, {4, -185}, {8, -110}, {-6, 40}, {-8, 85}, {26, 215}, {0, 250}}) {
    all += ripple.at(at);
  }
  all += icon("duck", 62).at({16, 155}) + recolouredIcon("fish", 54, orange).rotated(15).at({-18, -35});
  return all.cropped(Rect::around({}, {172, meadow.height}));
}

Drawing dog() { return icon("dog", 140).mirrored().outlined(white, 3); }

Drawing dinner() {
  Drawing all = icon("bone", 74).rotated(-8).at({14, 38});
  for (const Point at : {Point{-34, 12}, {-16, 20}, {2, 14}, {20, 14}, {36, 11}}) {
    all += circle(13).fill(brown, brown.darker(), 2).at(at);
  }
  all += polygon({{-50, 10}, {50, 10}, {64, -38}, {-64, -38}}, 9).fill(red).with(text("DOG", 28, white));
  return all.outlined(white, 3);
}

void draw(Sheet& sheet) {
  sheet.picture("Level23_main_Frame-BG.png", leaves());
  sheet.picture("Level23_main_Frame.png", framedMeadow().around(meadow.centre()));
  sheet.picture("Level23_main_Puzzle-Background.png", track().around(meadow.centre()));
  sheet.picture("Level23_main_River.png", river());
  sheet.picture("Level23_main_Dog-Food.png", dinner());
  sheet.picture("Level23_main_Dog.png", dog());

  const float y = meadow.centre().y;
  sheet.hint(23,
             framedMeadow() + track() + river().faded(0.25F).at({593, y}) + river().at({290, y}) +
                 dog().at(dogPoint) + dinner().at(foodPoint) +
                 arrow({600, 410}, {270, 410}, {.width = 20, .outline = ink}) +
                 icon("backhand-index-pointing-up", 110).at({255, 350}),
             "Slide the river to the left side, and let go.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
