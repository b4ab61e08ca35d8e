// Level 30: a football has cracked one of a cottage's two windows.

#include "Classes/levels/drag/Level30Layout.h"
#include "art/kit/Kit.h"

namespace art {
namespace {

using namespace palette;
using namespace quillby::level30;

constexpr Size windowSize{100, 100};
constexpr Colour wall = rgb(0xFFE7B0);
constexpr Colour tiles = rgb(0xE8553F);

/// A window frame, with `damage` done to its glass.
Drawing window(const Drawing& damage = {}) {
  const Path pane = rectangle({82, 82}, 4);
  const Drawing glass = pane.fill(downwards(paleBlue, rgb(0x6CC6F5))) +
                        Path("M-32 14 L-14 32 M12 -30 L30 -12").stroke(white.withAlpha(0.8F), 5);
  const Drawing bars = Path("M-41 0 H41 M0 -41 V41").stroke(white, 7);
  return rectangle({97, 97}, 9).fill(white, brown, 3).sized(windowSize) +
         (glass + bars + damage).clipped(pane);
}

Drawing brokenWindow() {
  const Path hole = polygon({{-4, 32},
                             {4, 14},
                             {27, 22},
                             {16, 2},
                             {31, -14},
                             {9, -13},
                             {1, -33},
                             {-9, -14},
                             {-31, -20},
                             {-19, 0},
                             {-32, 17},
                             {-12, 14}});
  return window(
      hole.fill(ink) +
      Path("M-4 32 L-8 42 M27 22 L42 36 M31 -14 L42 -16 M1 -33 L8 -42 M-31 -20 L-42 -34 M-32 17 L-42 22")
          .stroke(ink, 2));
}

Drawing roof() {
  const Path slope = polygon({{126, 486}, {602, 486}, {530, 580}, {198, 580}}, 10);
  Drawing rows = slope.fill(tiles);
  for (int row = 0; row < 3; ++row) {
    for (int i = 0; i < 14; ++i) {
      const Point at{static_cast<float>(130 + 36 * i + 18 * (row % 2)), static_cast<float>(518 + 26 * row)};
      rows += arc(18, 100, 260).moved(at).stroke(tiles.darker(0.22F), 3);
    }
  }
  return rectangleOver({232, 560, 40, 46}).fill(brown) +
         rectangleOver({226, 598, 52, 14}, 5).fill(brown.darker()) + rows.clipped(slope) +
         rectangleOver({122, 480, 484, 13}, 6).fill(tiles.darker(0.3F));
}

Drawing garden() {
  const Path lawn = ellipse({560, 150}).at({363, 205});
  const Path path("M322 244 C318 200 296 170 290 120 H426 C400 170 388 200 385 244 Z");
  return lawn.moved({0, -24}).fill(brown) + lawn.moved({0, -9}).fill(green) + lawn.fill(rgb(0x8FDB6E)) +
         path.fill(sand).clipped(lawn);
}

Drawing house() {
  Drawing all = garden() + rectangleOver({158, 240, 412, 250}, 4).fill(wall) +
                rectangleOver({158, 466, 412, 20}).fill(wall.darker(0.12F)) + roof();
  all += rectangleOver(grown(door, 7), 14).fill(teal, white, 6) +
         rectangleOver({312, 232, 83, 13}, 5).fill(grey);
  all += circle(13).fill(paleBlue, white, 4).at(door.centre() + Point{0, 26}) +
         circle(5).fill(yellow).at(door.centre() + Point{22, -10});
  all += rectangle({84, 84}, 4).fill(ink).at(fittedWindowPoint) + window().at(otherWindow.centre());
  for (const Point at : {fittedWindowPoint, otherWindow.centre()}) {
    all += rectangle({116, 12}, 5).fill(brown).at(at - Point{0, 56});
  }
  for (const Point at : {Point{150, 262}, {190, 256}, {540, 258}, {578, 264}})
    all += circle(30).fill(green.darker(0.1F)).at(at);
  for (const float x : {430.0F, 462.0F, 494.0F}) all += icon("tulip", 52).standingOn({x, 226});
  return all + icon("soccer-ball", 58).at({238, 214});
}

void draw(Sheet& sheet) {
  sheet.picture("L30_House.png", house().around(houseCentre));
  sheet.picture("L30_Window_House.png", brokenWindow());
  sheet.picture("L30_Windoe-Background.png", card({130, 130}));
  sheet.picture("L30_SIde-Window.png", window());
  sheet.picture("L30_Scrow-Deriver.png", icon("screwdriver", 130).outlined(white, 4));
  sheet.hint(
      30,
      house() + ticked(window()).at(fittedWindowPoint) + window().faded(0.5F).at(newWindowPoint) +
          arrow({726, 266}, {296, 402}, {.colour = purple, .width = 12, .dashed = true, .outline = white}),
      "Go between the door and the good window.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
