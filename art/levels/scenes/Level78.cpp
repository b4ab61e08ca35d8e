// Level 78: a camp by a moonlit lake, and the six things that its right copy lacks.

#include "art/levels/scenes/Differences.h"
#include "art/levels/scenes/Props.h"
#include "art/shell/Scenery.h"

namespace art {
namespace {

using namespace props;

constexpr Colour moonlight = rgb(0xFFF4C4);
constexpr Colour lamplight = rgb(0xFFD86B);
constexpr Colour nightLeaves = rgb(0x1F7A66);
constexpr Colour nightBark = rgb(0x6B4636);

Drawing nightSky() {
  constexpr Point moon{200, 556};
  // The stars come before the glow and the moon, which cover those that fall behind them. The
  // three spots stay inside the disc: the farthest is 15.6 from the centre, and 15.6 + 5 is well
  // under 32. The cloud follows so that it drifts across the moon.
  return slab({90, 420, 420, 210}, downwards(rgb(0x1D2160), rgb(0x7A62BE))) +
         strewn(dot({}, 1.3F, moonlight), {100, 480, 400, 136}, 46) +
         copies(sparkle(7, moonlight), {{128, 590}, {276, 592}, {304, 542}, {136, 526}, {346, 572}}) +
         glow(moon, 76, moonlight.withAlpha(0.55F)) + dot(moon, 32, moonlight) +
         copies(dot({}, 5, rgb(0xF0DC9C)), {{188, 566}, {212, 546}, {192, 540}}) +
         cloud(72, rgb(0x8E84CF)).at({238, 528});
}

Drawing pine(float height, Colour colour) {
  // Drawn 80 high with its foot at the origin and then scaled to the wanted height. A height of
  // 150 gives a factor of 1.875, so the width of 48 becomes 90.
  return shape("M-3 0 V10 H-24 L-11 32 H-19 L-7 54 H-13 L0 80 L13 54 H7 L19 32 H11 L24 10 H3 V0 Z", colour)
      .scaled(height / 80);
}

Drawing lakeAndMountains() {
  // The snowcaps repeat the peaks at (316, 516) and (146, 502) and follow the slopes down from
  // them, so a peak and its cap have to move together. The lake reaches 424 and covers the
  // mountains' lower edge at 420.
  return shape("M90 420 V470 L146 502 L214 452 L316 516 L390 456 L440 484 L510 440 V420 Z",
               downwards(rgb(0x32357F), rgb(0x3B4A9A))) +
         shape(
             "M316 516 L284 496 L302 497 L312 487 L324 498 L342 495 Z M146 502 L124 489 L140 490 L149 483 "
             "L165 488 Z",
             rgb(0xD9D8FA)) +
         strewn(pine(32, rgb(0x1E4470)), {96, 432, 410, 8}, 40) +
         slab({90, 350, 420, 74}, downwards(rgb(0x3B6CC0), rgb(0x5AA0DA))) +
         strokes("M196 417 h48 M218 409 h40 M230 401 h20 M328 384 h52 M372 412 h20",
                 moonlight.withAlpha(0.6F), 2.5F) +
         icon("swan", 36).at({352, 403});
}

Drawing tent() {
  // The side goes in first and the front over it, both from the peak at (206, 394). The lit
  // doorway and its flaps share an inner peak at (206, 366), so the flaps always meet at the top
  // of the opening.
  return oval({236, 268}, {230, 20}, palette::shadow) +
         shape("M206 394 L290 388 L350 280 L284 266 H240 Z", rgb(0xDB6A34)) +
         strokes("M236 391 L306 272 M264 389 L328 277", rgb(0xC2552B), 2) +
         shape("M206 394 Q180 330 128 266 H284 Q232 330 206 394 Z", palette::orange) +
         shape("M206 366 Q196 316 164 266 H248 Q216 316 206 366 Z", downwards(lamplight, moonlight)) +
         shape(
             "M206 366 Q196 316 164 266 L160 296 Q190 324 206 366 Q222 324 252 296 L248 266 Q216 316 206 366 "
             "Z",
             rgb(0xFFC477)) +
         strokes("M206 392 V404 M290 387 V398", timber, 4);
}

/// Its upper branch is the owl's perch, and the lantern hangs from its lower one.
Drawing oldTree() {
  // The trunk runs straight up to 630, and the two bushes come last so that they hide its square
  // end. The leaf clusters lie near the ends of the branches and have to follow them.
  return shape("M452 250 Q474 270 474 340 Q478 470 478 630 H510 V250 Z", nightBark) +
         strokes("M484 514 Q450 530 396 526 M484 368 Q450 368 404 380 M420 526 l-16 -14", nightBark, 9) +
         strokes("M486 290 v44 M490 420 v50 M483 350 v18", nightBark.darker(0.3F), 2) +
         copies(oval({}, {20, 10}, nightLeaves.lighter(0.15F)).rotated(-30),
                {{388, 522}, {398, 506}, {396, 378}, {410, 390}, {462, 380}}) +
         bush(120, nightLeaves.darker(0.15F)).flipped().at({404, 616}) +
         bush(110, nightLeaves).flipped().at({482, 616});
}

Drawing campfire() {
  constexpr Point hearth{276, 152};
  // The glow is centred 20 above the hearth, nearer to the flames. The stones follow the fire, so
  // the front ones overlap its foot.
  return glow(hearth + Point{0, 20}, 120, lamplight.withAlpha(0.6F)) + oval(hearth, {84, 26}, rgb(0x7A5A3E)) +
         strokes("M252 148 L300 162 M300 148 L252 162", nightBark, 10) +
         icon("fire", 62).standingOn({276, 154}) +
         copies(oval({}, {19, 13}, downwards(rgb(0xD5D2DC), rgb(0x8C8CA6))),
                {{236, 151}, {316, 151}, {248, 142}, {304, 142}, {266, 138}, {286, 138}}) +
         copies(sparkle(3.5F, lamplight), {{262, 226}, {288, 234}, {275, 246}});
}

/// A child on a log, toasting a marshmallow to its right.
Drawing camper(std::string_view face, Colour jumper, Colour skin) {
  // The origin is on the ground under the log, and parts further forward come later. The skin
  // colour is used for the hand alone, since the head is an icon, so a caller has to choose a
  // colour that suits the face.
  return oval({0, 0}, {64, 10}, palette::shadow) + slab({-28, 0, 52, 20}, bark, 9) +
         dot({-20, 10}, 10, timber) + circle(5).stroke(bark, 1.5F).at({-20, 10}) +
         strokes("M0 25 H18 L22 6", palette::navy, 11) + strokes("M21 3 h9", palette::cream, 7) +
         slab({-13, 20, 26, 34}, jumper, 10) + strokes("M20 37 L56 56", timber, 2.5F) +
         rectangle({12, 9}, 3).fill(palette::white).rotated(-28).at({56, 56}) +
         strokes("M0 45 L9 35 L18 36", jumper.darker(0.15F), 8) + dot({22, 38}, 4.5F, skin) +
         icon(face, 42).at({1, 68});
}

Drawing camp() {
  const Drawing firefly = glow({}, 9, lamplight.withAlpha(0.8F)) + dot({}, 2, moonlight);
  // Painted from back to front; the meadow covers the lake's lower edge at 350. The bunting hangs
  // from the tall pine to (206, 402), near the top of the tent's pole at 404, so it depends on
  // where both stand. The second camper is mirrored, which turns its stick towards the fire
  // between the two.
  return nightSky() + lakeAndMountains() +
         shape("M90 80 V378 Q200 388 300 368 Q410 352 510 376 V80 Z",
               downwards(rgb(0x2F8F72), rgb(0x1E6A5C))) +
         strewn(tuft(rgb(0x45A884)), {100, 100, 400, 250}, 34) +
         pine(150, rgb(0x175A58)).standingOn({116, 316}) +
         pine(96, nightLeaves.darker(0.1F)).standingOn({156, 346}) + oldTree() + tent() +
         bunting({118, 436}, {206, 402}, 8, 5) + standing(icon("deer", 66), {384, 256}) +
         bush(76, nightLeaves.mixed(palette::green, 0.5F)).standingOn({474, 238}) + campfire() +
         camper("girl-medium", palette::pink, rgb(0xC68F76)).moved({198, 140}) +
         camper("boy-light", palette::yellow, rgb(0xFFD7C2)).mirrored().standingOn({340, 140}) +
         standing(icon("rabbit", 40), {408, 104}) +
         bush(90, nightLeaves.mixed(palette::green, 0.3F)).standingOn({476, 90}) +
         copies(flower(palette::paleBlue),
                {{172, 110}, {188, 104}, {340, 108}, {466, 120}, {484, 108}, {470, 254}}) +
         copies(firefly, {{462, 166}, {478, 204}, {356, 346}, {440, 288}, {118, 186}, {388, 342}});
}

/// Its handle reaches up to the branch.
Drawing lantern() {
  // The handle's lower end is at 24 - 10 = 14 and the red cap reaches 16, so the cap, added later,
  // hides the joint.
  return glow({0, -4}, 30, lamplight.withAlpha(0.7F)) +
         ellipse({14, 20}).stroke(palette::cream, 2).at({0, 24}) +
         slab({-11, -18, 22, 27}, outwards(palette::white, lamplight), 6) +
         oval({0, -6}, {7, 13}, palette::orange) + shape("M-14 7 L-7 16 H7 L14 7 Z", palette::red) +
         slab({-14, -23, 28, 7}, palette::red, 2);
}

void draw(Sheet& sheet) {
  // Things and points are matched by position in solution(), and the object pictures keep the same
  // order. The offsets set each thing about the origin, which lands on its point.
  const Differences puzzle{
      .scene = camp(),
      .things = {icon("teddy-bear", 48).at({0, -6}), standing(icon("backpack", 46), {0, -24}),
                 // The toadstool's point is close to the picture's edge, so it stands a little to the right.
                 standing(icon("mushroom", 38), {7, -19}), standing(icon("hedgehog", 52), {0, -18}),
                 lantern(), recolouredIcon("owl", 52, rgb(0xA9713F)).at({0, 1})},
      .points = quillby::differences::level78};
  using namespace quillby::differences;
  // Each copy has a card of its own, which saves the memory of a large one behind both.
  const Drawing copy =
      card({398, 538}).at(leftPictureAt - Point{0, 5}) + print(puzzle.scene, grown(Differences::window, -4));
  // The tab lies at a height of 60, not at frameAt. Tying its box to frameAt keeps that distance
  // when the picture is placed by that point.
  sheet.picture("level78_Beckground-penal.png", puzzle.label().around(frameAt));
  sheet.picture("level78_right_side_Background.png", copy.around(leftPictureAt));
  sheet.pictures("level78_left_side_Object-%d.png", puzzle.objects());
  // The hint is built from frame() and the full window, so it shows one wide card behind both
  // copies in place of the single card above.
  sheet.hint(78, puzzle.solution(), puzzle.advice());
}

// Registers draw as the program's globals are set up, which is the only use of the function here.
const Registration registration{draw};

}  // namespace
}  // namespace art
