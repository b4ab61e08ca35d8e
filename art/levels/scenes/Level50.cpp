// Level 50: a beach, and the six things that its right copy lacks.

#include "art/levels/scenes/Differences.h"
#include "art/levels/scenes/Props.h"
#include "art/motifs/SeaLife.h"
#include "art/shell/Scenery.h"

namespace art {
namespace {

using namespace props;
using palette::white;

constexpr Colour beachSand = rgb(0xFFE3A3);
constexpr Colour wetSand = rgb(0xEBBF72);
constexpr Colour skin = rgb(0xC68F76);

Drawing sky() {
  return slab({90, 460, 420, 170}, downwards(rgb(0x6EC6F5), rgb(0xE2F6FF))) +
         glow({312, 570}, 66, rgb(0xFFF6C2)) + dot({312, 570}, 27, palette::yellow) +
         cloud(84).at({272, 546}) + cloud(66).at({452, 584}) + cloud(52).at({268, 490}) +
         copies(gull(20, palette::navy), {{372, 596}, {446, 540}, {330, 508}});
}

Drawing lighthouse() {
  // The red bands run from 360 to 420, wider than the tower's foot from 372 to 404, so
  // within(tower) trims them to its sloping sides. The green mound comes later and covers that
  // foot.
  const Drawing tower = shape("M372 478 L378 546 H398 L404 478 Z", white);
  const Drawing bands = slab({360, 490, 60, 14}, palette::red) + slab({360, 518, 60, 14}, palette::red) +
                        slab({393, 470, 20, 80}, palette::ink.withAlpha(0.1F));
  return shape("M338 464 Q350 486 376 486 Q414 490 430 464 Z", rgb(0x8C93A8)) + tower + bands.within(tower) +
         shape("M352 477 Q384 494 420 477 Q388 470 352 477 Z", palette::green) +
         slab({380, 548, 16, 15}, palette::yellow) + slab({373, 544, 30, 5}, palette::ink, 2) +
         shape("M375 562 L388 576 L401 562 Z", palette::red);
}

Drawing swimmer() {
  // Built about its own origin so that sea() can place the whole figure with one move. The
  // skin-coloured strokes come last and so lie over the ring.
  return oval({0, -13}, {84, 18}, white.withAlpha(0.45F)) +
         oval({0, -3}, {62, 26}, palette::pink.darker(0.15F)) + slab({-11, -6, 22, 20}, palette::yellow, 6) +
         strokes("M-25 -2 Q0 -17 25 -2", palette::pink, 13) +
         strokes("M-13 -3 l-3 -9 M13 -3 l3 -9", white, 5) + icon("girl-medium", 38).at({0, 30}) +
         strokes("M10 6 Q28 4 33 22 M-10 6 Q-22 6 -27 -2", skin, 7) + dot({34, 25}, 5, skin);
}

Drawing sea() {
  const Path shore("M90 356 C150 330 200 356 260 342 C330 324 390 362 510 340");
  // lineTo works on a copy, so shore itself stays an open line for the three strokes below. The
  // corners at 470 close the water above that line, since y grows upwards.
  const Path water = Path(shore).lineTo({510, 470}).lineTo({90, 470}).close();
  // The wet sand is 20 thick and moved 8 down, so it reaches from 18 below the shore line to 2
  // above it. The water then covers that upper edge, and the white line hides the join.
  return shore.moved({0, -8}).stroke(wetSand, 20) + water.fill(downwards(rgb(0x1F8FDB), rgb(0x63DDD8))) +
         shore.stroke(white, 8) +
         shore.moved({0, 13}).stroke(white.withAlpha(0.55F), {.width = 3, .dash = 30}) +
         strewn(strokes("M0 0 q5 -5 10 0 q5 -5 10 0", white.withAlpha(0.6F), 2), {100, 374, 400, 86}, 22) +
         swimmer().moved({238, 384});
}

Drawing palm() {
  constexpr Point crown{158, 540};
  const Drawing trunk =
      shape("M110 296 Q108 440 151 542 L165 538 Q132 430 140 296 Q125 290 110 296 Z", timber);
  Drawing tree = oval({128, 296}, {70, 12}, wetSand) + trunk +
                 lined(strokes("M0 0 Q40 -14 80 0", bark.withAlpha(0.5F), 2.5F), {125, 312}, {145, 524}, 12)
                     .within(trunk);
  const Drawing frond = shape("M0 0 C20 34 66 30 90 -12 L72 -2 L68 -10 L54 4 L48 -5 L36 7 L28 -2 Z",
                              downwards(rgb(0x55CF6A), rgb(0x1F9A55)));
  // Three turns, each with its mirror image, make six fronds. A frond's root is at the origin, so
  // turning and mirroring there keep the roots together until the move. The crown (158, 540) is
  // the middle of the trunk's top edge, from (151, 542) to (165, 538), and has to follow it if the
  // trunk changes.
  for (const float turn : {-52.0F, -12.0F, 30.0F}) {
    const Drawing turned = frond.transformed(Transform::turning(turn, {}));
    tree += (turned + turned.transformed(Transform::scaling(-1, 1, {}))).moved(crown);
  }
  return tree +
         copies(dot({}, 9, bark).with(dot({}, 2.5F, timber), {-3, 3}), {{149, 531}, {168, 530}, {158, 521}});
}

/// A towel in the shade of a parasol.
Drawing sunbathingPlace() {
  const Drawing towel = shape("M330 306 H452 L476 266 H346 Z", white);
  const Drawing canopy = shape(
      "M-68 0 C-56 56 56 56 68 0 Q51 9 36 0 Q24 9 12 0 Q0 9 -12 0 Q-24 9 -36 0 Q-51 9 -68 0 Z", palette::red);
  const Drawing gores = shape("M0 43 Q-30 30 -36 0 H-12 Q-10 26 0 43 Q30 30 36 0 H12 Q10 26 0 43 Z", white);
  // Pole, canopy and gores are joined upright and then turned as one, which keeps them lined up.
  // Without the clip, the gores' straight lower edge at y 0 would show below the canopy's
  // scallops.
  const Drawing parasol = strokes("M0 47 V-70", bark, 4) + canopy + gores.within(canopy);
  return towel + lined(strokes("M0 25 L20 -25", palette::teal, 10), {348, 286}, {454, 286}, 6).within(towel) +
         parasol.transformed(Transform::turning(-12, {})).moved({420, 366}) +
         icon("womans-hat", 40).at({366, 294}) + icon("sunglasses", 30).at({416, 277}) +
         standing(icon("beverage-box", 30), {474, 288});
}

Drawing sandcastle() {
  const Drawing tower = shape("M-17 0 L-14 44 H-17 V56 H-10 V50 H-4 V56 H4 V50 H10 V56 H17 V44 H14 L17 0 Z",
                              rightwards(rgb(0xF0C070), rgb(0xD69A48))) +
                        slab({-3, 26, 6, 12}, bark, 3);
  // The rear tower goes in before the wall. It stands at 148 while the wall reaches 116 + 42 =
  // 158, so the wall hides its lowest 10 units.
  return oval({378, 116}, {142, 24}, wetSand) + tower.standingOn({384, 148}) +
         slab({346, 116, 70, 42}, rgb(0xDFA755)) + tower.standingOn({342, 114}) +
         tower.standingOn({414, 114}) + shape("M367 116 V130 C367 148 389 148 389 130 V116 Z", bark) +
         lined(dot({}, 2.5F, white), {366, 151}, {390, 151}, 4);
}

Drawing starfish(Colour colour) {
  return star(15, 5, 0.42F).fill(colour, colour, 4).with(dot({}, 2, white), {0, -1}).rotated(18);
}

Drawing beach() {
  const Drawing spade =
      strokes("M0 0 V34 M-6 36 H6", palette::green, 4) + slab({-8, -12, 16, 20}, palette::green, 5);
  // Painted from back to front. The sky starts at 460 and the water ends at 470, so they overlap
  // without a gap and the sea, added later, sets the horizon.
  return slab({90, 80, 420, 290}, downwards(beachSand, rgb(0xFFD683))) + sky() +
         strewn(dot({}, 1.5F, wetSand), {100, 96, 400, 220}, 110) + sea() + lighthouse() + palm() +
         sunbathingPlace() + standing(recolouredIcon("dog", 78, rgb(0xB9713F)).mirrored(), {166, 218}) +
         sandcastle() + spade.rotated(-16).at({256, 202}) + oval({260, 179}, {30, 10}, wetSand) +
         standing(icon("turtle", 66).mirrored(), {208, 116}) + starfish(palette::orange).at({282, 128}) +
         starfish(palette::pink).scaled(0.8F).at({468, 222}) +
         recolouredIcon("spiral-shell", 26, palette::pink).at({296, 262}) +
         copies(icon("thong-sandal", 32).rotated(20), {{140, 182}, {160, 176}}) +
         copies(tuft(rgb(0x6DBB5A)).scaled(2), {{122, 122}, {146, 114}});
}

Drawing sailingBoat() {
  return oval({0, -27}, {62, 7}, white.withAlpha(0.6F)) + strokes("M0 -16 V30", bark, 2.5F) +
         shape("M3 29 Q22 12 25 -11 H3 Z", white) + shape("M-3 22 L-23 -11 H-3 Z", palette::yellow) +
         shape("M-28 -15 H29 Q24 -27 16 -27 H-17 Q-25 -25 -28 -15 Z", palette::red);
}

Drawing dolphin() {
  constexpr Colour hide = rgb(0x5B6FC0);
  const Drawing body = shape(
      "M-31 0 Q-28 5 -23 6 C-14 24 16 22 22 -12 L29 -20 L20 -18 L12 -22 L16 -11 "
      "C8 2 -8 0 -20 -1 Z",
      hide);
  return oval({14, -27}, {30, 7}, white.withAlpha(0.7F)) + shape("M-4 16 Q2 26 11 25 L9 12 Z", hide) + body +
         strokes("M-26 -1 Q0 6 14 -8", palette::paleBlue, 5).within(body) +
         shape("M-10 4 Q-8 -7 0 -8 L-2 4 Z", hide.darker()) + dot({-17, 7}, 2.6F, white) +
         dot({-17.5F, 7}, 1.5F, palette::ink);
}

Drawing beachBall() {
  const Drawing ball = dot({}, 23, white);
  Drawing gores;
  float from = 0;
  // The sectors cover 0 to 62, 120 to 182 and 240 to 302 degrees, which leaves white between them.
  // They meet off centre at (-5, 7); from there the ball's far edge is about 8.6 + 23 = 31.6 away,
  // so a radius of 40 reaches past it all round and the clip makes the edge.
  for (const Colour colour : {palette::red, palette::blue, palette::green}) {
    gores += sector(40, from, from + 62).moved({-5, 7}).fill(colour);
    from += 120;
  }
  return standing(ball + gores.within(ball) + dot({-5, 7}, 4.5F, palette::yellow), {0, -23});
}

/// Its pole reaches down to the castle's top tower.
Drawing flag() {
  return strokes("M-12 -22 V24", bark, 3) + shape("M-11 24 Q4 24 26 10 Q6 2 -11 -2 Z", palette::purple) +
         star(6).fill(palette::yellow).at({0, 11});
}

void draw(Sheet& sheet) {
  // The order of the things matters: solution() pairs them with the points by index, and their
  // pictures are handed over in the same order.
  const Differences puzzle{
      .scene = beach(),
      .things = {sailingBoat(), dolphin().moved({-4, 0}), beachBall(), standing(icon("bucket", 44), {0, -22}),
                 flag(), standing(smilingCrab().scaled(0.52F), {0, -24})},
      .points = quillby::differences::level50};
  using namespace quillby::differences;
  const Drawing whole = Differences::frame() + puzzle.leftPicture() + puzzle.rightPicture() + puzzle.label();
  // Each copy carries its half of the card, which saves the memory of a third layer behind them.
  const Rect box = whole.box();
  // One extra unit goes to each half, so a box 820 wide gives two pieces of 411. With the box
  // centred on frameAt they overlap by 2, which keeps a seam from showing between them.
  const Rect leftHalf{box.x, box.y, box.width / 2 + 1, box.height};
  const Rect rightHalf{frameAt.x - 1, box.y, leftHalf.width, box.height};
  // The card is already part of both halves, so the frame's own picture is only a small blank.
  sheet.picture("Level50_Frame.png", blank({8, 8}));
  sheet.picture("Level50_Background.png", whole.cropped(leftHalf).around(leftPictureAt));
  sheet.picture("Level50_Right-side-background.png", whole.cropped(rightHalf).around(rightPictureAt));
  sheet.pictures("Level50_Object-%d.png", puzzle.objects());
  sheet.hint(50, puzzle.solution(), puzzle.advice());
}

// Constructing this object hands draw to Registration while globals are set up. Nothing else here
// refers to draw. The unnamed namespace lets each level use these same two names without a clash.
const Registration registration{draw};

}  // namespace
}  // namespace art
