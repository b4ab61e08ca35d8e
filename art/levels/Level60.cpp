// Level 60: six chicks, each up to something that gives it an outline of its own.

#include <algorithm>

#include "Classes/levels/drag/Level60Layout.h"
#include "art/kit/Kit.h"
#include "art/motifs/Interlock.h"
#include "art/shell/Scenery.h"

namespace art {
namespace {

using namespace quillby::level60;

// Draws a drag puzzle of six chicks, with their shadows, a garden behind them and a hint. Small
// parts such as head and body are put together into one pose per chick, and chicks() brings the
// poses to a common size. draw() then derives both the sticker and the shadow from the same
// finished chick, so the two lists stay in step. The garden is painted in page coordinates and
// cropped to the rectangle below, while the chicks are drawn around origins of their own. Here y
// grows upwards, and whatever is added later lies on top.
constexpr Rect garden = Rect::around(pictureAt, {620, 380});
constexpr Colour down = rgb(0xFFDD45);
constexpr Colour beakColour = rgb(0xFF8A2B);

// The parts of a chick face right, and are drawn about their own middles.

Drawing head() {
  // The beak goes first because its two back corners, at x 12, lie inside the circle of radius 16,
  // which hides the join.
  return polygon({{12, 4}, {27, -1}, {12, -7}}, 2).fill(beakColour) + circle(16).fill(down) +
         circle(2.8F).fill(palette::ink).at({7, 3}) +
         circle(3.5F).fill(palette::pink.withAlpha(0.7F)).at({2, -5});
}

// The three strokes start at y 13, inside the head's circle, so add the tuft before the head to
// cover its roots.
Drawing tuft() { return Path("M0 13 L-6 22 M0 13 L1 24 M0 13 L7 21").stroke(down, 4); }

Drawing body() {
  return Path("M-30 14 Q-18 8 -8 15 Q22 22 22 -2 Q20 -19 -2 -19 Q-27 -17 -30 14 Z").fill(down) +
         Path("M-16 3 Q-4 9 6 1 Q0 -15 -16 3 Z").fill(down.darker(0.14F));
}

// The tops at y -16 end inside the body, so the legs must be added before it. The feet point
// right, the way the chick faces.
Drawing legs() { return Path("M-7 -16 V-29 H0 M7 -16 V-29 H14").stroke(beakColour, 3.5F); }

// Where the head's middle sits on an upright body. The hats are placed relative to it and so
// follow the head.
constexpr Point neck{10, 24};

Drawing standing() { return legs() + body() + head().moved(neck); }

Drawing pecking() {
  // Only the body tips forward; the legs stay upright. Tuft and head turn together about the
  // head's own middle, which keeps the tuft on the crown.
  return legs() + body().rotated(32).moved({0, 4}) +
         (tuft() + head()).transformed(Transform::turning(50, {})).moved({28, -6});
}

Drawing hatching() {
  const Drawing shell = Path("M-27 2 L-18 -7 L-9 3 L0 -7 L9 3 L18 -7 L27 2 Q29 -34 0 -34 Q-29 -34 -27 2 Z")
                            .fill(downwards(palette::white, palette::paleBlue));
  const Drawing cap =
      Path("M-19 24 L-11 28 L-6 21 L1 27 L8 22 L15 29 Q10 46 -4 44 Q-18 41 -19 24 Z").fill(palette::white);
  // The order makes the chick sit in the egg: the shell hides the lower part of the round body,
  // and the loose cap lies over the top of the head.
  return circle(21).fill(down).at({0, -6}) + head().moved({0, 14}) + shell + cap;
}

Drawing flying() {
  const Drawing wing =
      Path("M0 0 Q-4 30 -34 36 Q-38 26 -28 22 Q-38 14 -24 10 Q-28 0 0 -6 Z").fill(down.darker(0.1F));
  // The same wing serves twice: turned and added before the body it is the far wing, and added
  // after the body it is the near one.
  return Path("M-8 -16 L-18 -26 M2 -17 L-6 -29").stroke(beakColour, 3.5F) + wing.rotated(50).moved({16, 22}) +
         body().rotated(8) + wing.moved({0, 6}) + (tuft() + head()).moved({26, 10});
}

Drawing partying() {
  const Drawing cone = polygon({{-13, 0}, {0, 32}, {13, 0}}, 2).fill(palette::purple);
  // The stripes are drawn too long and cut to the cone. At y 12 the cone is only about 8 wide to
  // either side, while the stripe starts at -14.
  const Drawing hat = cone + Path("M-14 4 L14 12 M-14 16 L14 24").stroke(palette::pink, 4).within(cone) +
                      circle(5).fill(palette::red).at({0, 32});
  return standing() + hat.moved(neck + Point{-1, 11});
}

Drawing skating() {
  // The line runs at y -33 and is 6 thick, so the deck's upper edge is at -30, just under the feet
  // at -29.
  Drawing board = Path("M-40 -26 Q-36 -33 -28 -33 H30 Q38 -33 42 -26").stroke(palette::red, 6);
  for (const float x : {-22.0F, 24.0F})
    board += circle(5).fill(palette::white, palette::navy, 4).at({x, -42});
  // The peak runs to x -26, behind a chick that faces right, so the cap is worn back to front.
  const Drawing cap =
      sector(16, -90, 90).fill(palette::blue) + line({0, 1}, {-26, 1}).stroke(palette::blue, 5);
  return board + standing() + cap.moved(neck + Point{0, 8});
}

Drawing sheltering() {
  const Drawing canopy =
      Path("M-38 0 Q-34 26 0 26 Q34 26 38 0 Q25 9 13 0 Q0 9 -13 0 Q-25 9 -38 0 Z").fill(palette::red) +
      Path("M-13 0 Q-12 18 0 26 Q12 18 13 0 Q0 9 -13 0 Z").fill(palette::white);
  // The pole's lower end lies within the body, which is added later and covers it.
  return line({-8, 4}, {-18, 72}).stroke(palette::brown, 3.5F) + canopy.rotated(-9).at({-16, 57}) +
         standing();
}

/// As high as a chick's picture may be: a taller one could be picked again on its way onto its shadow.
constexpr float chickHeight = 100;
constexpr float stickerWidth = 4.5F;

std::vector<Drawing> chicks() {
  // This order decides the numbering of the chick pictures and of their shadows alike.
  std::vector<Drawing> all{skating(), pecking(), flying(), partying(), sheltering().mirrored(), hatching()};
  // Trimming first lets the fit measure the chick and not its empty margin. The outline comes
  // after the fit, so it is equally thick on each chick, however much that one was scaled.
  for (Drawing& chick : all) chick = chick.trimmed().fitted({90, 86}).outlined(rgb(0x8A5A1E), 1.5F);
  return all;
}

/// The white border and the shadow lift a chick off the picture, as something to pick up.
Drawing sticker(const Drawing& chick) {
  const Drawing bordered = chick.outlined(palette::white, stickerWidth);
  // A chick is at most 86 high; outlines of 1.5 and 4.5 on both sides make that 98, which leaves 2
  // of chickHeight for the shadow. A narrow chick still gets a picture 80 wide: a bordered width
  // of 60 gives max(62, 80) = 80.
  return bordered.shadowed(2).sized({std::max(bordered.size().width + 2, 80.0F), chickHeight});
}

Drawing instruction() {
  const Drawing downArrow = arrow({}, {0, -46}, {.width = 11, .outline = palette::ink});
  return row({downArrow, outlinedText("Drag each chick to its shadow", 38), downArrow}, 18);
}

Drawing henHouse() {
  Drawing all = Path("M-44 -40 V-66 M44 -40 V-66").stroke(palette::brown, 9);
  all += polygon({{-56, -44}, {-56, 24}, {0, 64}, {56, 24}, {56, -44}}).fill(rgb(0xF2695C));
  all += Path("M-54 -22 H54 M-54 0 H54 M-54 22 H54").stroke(rgb(0xD9503F), 2);
  all += polyline({{-68, 18}, {0, 68}, {68, 18}}).stroke(palette::cream, 12);
  all += rectangle({42, 52}, 14).fill(palette::ink.lighter(0.1F), palette::cream, 4).at({0, -14});
  return all + heart(16).fill(palette::cream).at({0, 36}) +
         polygon({{-18, -42}, {18, -42}, {34, -78}, {-6, -78}}, 2).fill(palette::edge);
}

Drawing scenery() {
  Drawing all = rectangleOver(garden).fill(downwards(rgb(0x8FDBFF), palette::white));
  all += icon("sun", 76).at({300, 654}) + cloud(110).at({500, 660}) + cloud(80).at({690, 630});
  all += Path("M240 320 V570 Q380 610 540 560 Q700 520 870 550 V320 Z").fill(rgb(0xA9E39A));
  all += Path("M240 528 H870 M240 508 H870").stroke(palette::edge.lighter(0.4F), 6);
  // Pales 16 wide stand 30 apart, from x 254 to 854. Their feet at y 490 are covered by the
  // meadow, which is added next and reaches up to 496 or more.
  for (int i = 0; i < 21; ++i) {
    all += polygon({{-8, 0}, {-8, 48}, {0, 58}, {8, 48}, {8, 0}}, 2)
               .fill(palette::white)
               .standingOn({254 + 30 * static_cast<float>(i), 490});
  }
  all += Path("M240 320 V496 Q550 510 870 496 V320 Z").fill(downwards(rgb(0x7FD470), rgb(0x52BF62)));
  all += henHouse().moved({338, 538}) + icon("nest-with-eggs", 36).standingOn({338, 500});
  all += icon("sunflower", 84).standingOn({440, 484}) + icon("sunflower", 66).standingOn({640, 488});
  all += ellipse({130, 34}).fill(rgb(0x8FDBFF), palette::paleBlue, 3).at({748, 384});
  for (const Point seed : {Point{372, 342}, {384, 350}, {392, 338}, {360, 334}})
    all += ellipse({7, 4}).fill(palette::cream).at(seed);
  for (const Point at : {Point{268, 440}, {556, 346}, {836, 346}, {832, 462}, {700, 340}, {412, 440}}) {
    all += star(9, 6, 0.6F).fill(palette::white).with(circle(3).fill(palette::orange)).at(at);
  }
  return all.cropped(garden);
}

void draw(Sheet& sheet) {
  std::vector<Drawing> brood;
  std::vector<Drawing> shadows;
  std::vector<Drawing> pairs;
  for (const Drawing& chick : chicks()) {
    brood.push_back(sticker(chick));
    // The shadow is taken from the plain chick, without the sticker's white border.
    shadows.push_back(chick.silhouette());
    pairs.push_back(column({brood.back(), arrow({}, {0, -56}), card({118, 126}, shadows.back())}, 12));
  }
  // The upper of the two layers carries everything, which saves the memory of a second large picture.
  sheet.picture("Level60_Background-Penal.png", blank({8, 8}));
  sheet.picture(
      "Level60_Background.png",
      (scenery() + woodenSurround(garden, 13) + instruction().at({pictureAt.x, 262})).around(pictureAt));
  sheet.picture("level60_Bottom-Penal.png", card({912, 146}).moved({4, 0}).around({}));
  sheet.pictures("Level60_Chick-%d.png", brood);
  sheet.pictures("Level60_Chick-%d_SHadow_main.png", shadows);
  sheet.hint(60, row(pairs, 10), "Drag each chick down onto its own shadow.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
