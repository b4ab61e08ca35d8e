// Level 70: a farmyard. Most of the eight things to find sit against something of their own colour.

#include "Classes/levels/mixed/Level70Layout.h"
#include "art/levels/scenes/Props.h"
#include "art/shell/Scenery.h"

namespace art {
namespace {

using namespace props;
using namespace quillby::level70;
using palette::cream;
using palette::white;

/// The row of icons is a little left of the sprites' own points. Picture, frame and panel line up with it.
constexpr float middle = (iconPoint(1).x + iconPoint(8).x) / 2;
// Centred on the icon row's middle but at the picture's own height, so the scene lines up with the
// panel from side to side.
constexpr Rect window = Rect::around({middle, pictureAt.y}, {748, 424});
constexpr Colour leaf = rgb(0x4DB052);
constexpr Colour straw = rgb(0xF7CE55);
constexpr Colour barnRed = rgb(0xDC4A3D);
constexpr Colour slate = rgb(0x565080);

Drawing windmill() {
  // The sail points straight up from the origin, which is the hub, so that the turns below swing
  // it round that point.
  const Drawing sail = strokes("M0 0 V48", bark, 2.5F) + slab({1, 12, 12, 36}, white) +
                       strokes("M1 21 h12 M1 30 h12 M1 39 h12", timber, 1);
  Drawing mill = shape("M-20 -66 L-12 0 H12 L20 -66 Z", rightwards(cream, palette::edge)) +
                 shape("M-15 -2 C-14 20 14 20 15 -2 Z", barnRed) + slab({-5, -66, 10, 17}, bark, 3);
  // Four sails, 90 degrees apart, starting at 35 so that none stands upright. They come after the
  // mill's body and pass in front of it; the hub's dot then covers the place where they meet.
  for (const float turn : {35.0F, 125.0F, 215.0F, 305.0F})
    mill += sail.transformed(Transform::turning(turn, {}));
  return mill + dot({}, 4, bark);
}

Drawing countryside() {
  const Drawing wheat = shape("M620 420 Q720 486 890 470 V420 Z", straw);
  const Drawing picket = shape("M-4 0 V30 L0 36 L4 30 V0 Z", cream);
  // Painted from the sky forwards, with each layer starting below the edge of the one behind: the
  // sky begins at 420, the far hills at 400, and the near field rises to 412 or more. The 38
  // pickets run from 132 to 872, which sets them 740 / 37 = 20 apart.
  return slab({120, 420, 770, 230}, downwards(rgb(0x74C8F5), rgb(0xE4F7FF))) +
         glow({724, 596}, 64, rgb(0xFFF6C2)) + dot({724, 596}, 25, palette::yellow) +
         cloud(84).at({684, 578}) + cloud(56).at({838, 620}) + cloud(70).at({420, 610}) +
         copies(gull(18, palette::navy), {{640, 618}, {776, 622}}) + windmill().moved({812, 552}) +
         shape("M120 400 V470 Q260 500 400 478 Q560 450 700 484 Q810 504 900 476 V400 Z", rgb(0xA6DB7C)) +
         copies(bush(34, rgb(0x6FBF63)), {{412, 480}, {742, 494}, {852, 490}}) + wheat +
         lined(strokes("M0 0 L50 70", straw.darker(0.12F), 2), {660, 450}, {900, 450}, 15).within(wheat) +
         standing(recolouredIcon("tractor", 56, palette::blue), {790, 432}) +
         standing(icon("ewe", 30), {372, 440}) + standing(icon("ewe", 26).mirrored(), {416, 448}) +
         shape("M120 200 V412 Q400 436 600 420 Q760 408 900 422 V200 Z",
               downwards(rgb(0x8AD362), rgb(0x5DB94F))) +
         strokes("M120 402 H900 M120 416 H900", palette::edge, 4) +
         lined(picket, {132, 410}, {872, 410}, 38) + strewn(tuft(rgb(0x4CA648)), {140, 220, 740, 160}, 60);
}

Drawing barn() {
  const Path front("M470 366 V452 L506 514 L586 546 L666 514 L702 452 V366 Z");
  const Drawing walls = front.fill(barnRed);
  // Built about its centre so that one drawing serves both sides. At 529 and 643, a width of 38
  // gives 510 to 548 and 624 to 662, which just flanks the dark opening from 548 to 624.
  const Drawing door = rectangle({38, 74}).fill(barnRed.darker(0.15F), cream, 4) +
                       strokes("M-19 -37 L19 37 M19 -37 L-19 37", cream, 3.5F);
  // lined() sets the middle of each copy on the line, so bands 78 wide at 491 span 452 to 530, the
  // silo's exact width.
  const Drawing silo = slab({452, 372, 78, 206}, rightwards(rgb(0xA9A3D0), rgb(0x7E77AE))) +
                       lined(slab({0, 0, 78, 2}, slate.withAlpha(0.45F)), {491, 396}, {491, 556}, 8) +
                       shape("M448 576 C450 626 532 626 534 576 Z", slate);
  // The silo comes before the walls and so stands behind them. The wall's boards are 200 high
  // about 456, from 356 to 556, and overshoot the walls on purpose for the clip to trim. The
  // timber slab follows the horse and hides whatever of it falls below 390, so that it looks out
  // over a half door.
  return oval({576, 366}, {290, 20}, palette::shadow) + silo + walls +
         lined(slab({0, 0, 1.5F, 200}, barnRed.darker(0.2F)), {484, 456}, {688, 456}, 15).within(walls) +
         strokes("M462 442 L504 516 L586 548 L668 516 L710 442", slate, 11) +
         slab({548, 366, 76, 78}, rgb(0x5A3530)) + icon("horse-face", 56).at({588, 412}) +
         slab({548, 366, 76, 24}, timber) + copies(door, {{529, 405}, {643, 405}}) +
         strokes("M508 445 H664", cream, 5) +
         rectangle({50, 46}, 3).fill(rgb(0x5A3530), cream, 4).at({586, 490}) +
         slab({567, 469, 38, 22}, straw, 5) + strokes("M578 470 V490 M594 470 V490", timber, 2);
}

/// The squirrel sits on its lowest branch, and one of its fruits is no apple.
Drawing appleTree() {
  // Trunk, branch and swing come first, so the foliage added below covers their upper ends.
  Drawing tree = oval({226, 350}, {150, 18}, palette::shadow) +
                 shape("M186 348 Q206 370 204 430 Q202 470 180 510 H290 Q246 470 244 430 Q242 370 262 348 Z",
                       rightwards(timber.darker(0.12F), bark)) +
                 strokes("M238 416 Q290 414 332 440", bark, 11) +
                 strokes("M216 368 q4 20 2 36 M232 372 v22 M216 446 q0 16 -6 28", bark.darker(0.2F), 2) +
                 strokes("M286 418 V364 M316 428 V364", cream, 2) + slab({279, 359, 44, 7}, barnRed, 3);
  // The darker leaves go in first and lower down, which leaves them as shade under the lighter
  // ones.
  tree += copies(dot({}, 44, leaf.darker(0.2F)), {{176, 516}, {236, 520}, {298, 518}, {350, 532}});
  tree += copies(dot({}, 46, leaf),
                 {{170, 556}, {212, 590}, {272, 594}, {326, 578}, {346, 550}, {240, 546}, {290, 546}});
  tree += strewn(oval({}, {20, 11}, rgb(0x8FD45A)).rotated(-40), {152, 508, 222, 88}, 30);
  // The last two points, at heights 346 and 336, are apples fallen by the foot of the trunk.
  return tree + copies(icon("red-apple", 23), {{164, 548},
                                               {204, 512},
                                               {214, 588},
                                               {250, 546},
                                               {278, 604},
                                               {296, 510},
                                               {316, 586},
                                               {176, 346},
                                               {272, 336}});
}

Drawing pond() {
  const Path water("M196 262 C196 306 280 306 330 300 C400 302 440 286 428 256 C410 222 200 216 196 262 Z");
  // From 110 to 440 is 330 degrees, which leaves a notch of 30 in the pad. Scaling the height by
  // 0.55 lays it flat on the water.
  const Drawing pad = sector(17, 110, 440).fill(rgb(0x1FA76B)).scaled(1, 0.55F);
  const Drawing reeds = strokes("M0 0 Q0 24 -8 44 M5 0 V56 M10 0 Q10 24 19 38", rgb(0x2F8F4A), 3) +
                        strokes("M5 42 v12 M-6 38 l-3 9", bark, 6);
  // The pads follow the water and the duck, and the flowers come last. Each flower sits 4 above
  // the point of a pad, as (398, 268) does over (398, 264), so the two lists change together.
  return water.fill(downwards(rgb(0x4DB6EA), rgb(0x8ADCF2)), rgb(0xD9C58A), 6) +
         strokes("M226 252 h50 M290 240 h26 M296 284 h20", white.withAlpha(0.7F), 2) +
         copies(reeds, {{198, 292}, {310, 326}, {422, 284}}) + icon("duck", 48).mirrored().at({254, 278}) +
         copies(pad, {{318, 260}, {398, 264}, {378, 246}, {334, 288}}) +
         oval({357, 258}, {56, 15}, rgb(0x1FA76B)) + copies(flower(palette::pink), {{398, 268}, {316, 264}});
}

Drawing hayBales() {
  const Drawing bale =
      rectangle({60, 34}, 7).fill(straw, straw.darker(0.2F), 2) +
      strokes("M-24 8 h8 M-6 -6 h12 M-4 9 h9 M18 -8 h7 M-25 -7 h6", straw.darker(0.2F), 1.5F) +
      strokes("M-13 -16 V16 M13 -16 V16", timber, 2.5F);
  // The loose heap starts at 318 and the bales reach 306 + 17 = 323, so the bales, added last,
  // hide its lower edge. Their centres are 62 apart for a width of 60, which puts them side by
  // side.
  return oval({586, 290}, {150, 14}, palette::shadow) +
         shape("M540 318 C544 384 628 392 640 318 Z", straw.darker(0.06F)) +
         strokes("M602 356 l6 -12 M616 342 l4 -12 M590 368 l3 -8 M552 336 l-3 -10", straw.darker(0.25F),
                 1.5F) +
         copies(bale, {{556, 306}, {618, 306}});
}

Drawing vegetablePatch() {
  // Three ellipses of the same height, 31, and widths of 44, 27 and 9 give the pumpkin its ribs.
  const Drawing pumpkin = strokes("M0 12 l3 9", rgb(0x2F8F4A), 4) + oval({}, {44, 31}, rgb(0xF07F22)) +
                          ellipse({27, 31}).fill(rgb(0xFF9433), rgb(0xD9691A), 1.5F) +
                          ellipse({9, 31}).stroke(rgb(0xD9691A), 1.5F);
  const Drawing cabbage = oval({0, -3}, {34, 20}, rgb(0x2F9E55)) + dot({}, 11, rgb(0xA5E07A)) +
                          strokes("M-8 5 Q2 2 3 -9 M7 7 Q2 4 1 -1", leaf, 1.5F);
  // The sunflowers come before the soil, whose top edge at 356 hides the feet of their stems.
  return lined(icon("sunflower", 50), {760, 378}, {848, 378}, 3) +
         shape("M696 340 Q700 356 720 356 H900 V226 H690 Q664 226 668 250 Z", rgb(0x9C6B47)) +
         strokes("M706 322 H900 M692 284 H900 M682 244 H900", bark.darker(0.1F), 5) +
         copies(pumpkin, {{802, 336}, {848, 334}, {782, 294}, {832, 292}}) +
         pumpkin.scaled(0.7F).at({722, 348}) + lined(cabbage, {696, 254}, {850, 254}, 5);
}

Drawing farm() {
  // The path reaches up to 368 and the barn's walls start at 366, so the barn has to follow it to
  // cover its end. The animals come after the ground that they stand on.
  return countryside() + shape("M548 368 Q500 300 470 210 H640 Q610 300 624 368 Z", rgb(0xEBD29A)) + barn() +
         appleTree() + standing(icon("cow", 100).mirrored(), {402, 330}) + pond() + hayBales() +
         vegetablePatch() + standing(recolouredIcon("goat", 56, rgb(0xF2ECE0)), {672, 330}) +
         oval({492, 248}, {104, 30}, rgb(0x9C6B47)) + icon("pig", 74).mirrored().standingOn({490, 242}) +
         standing(recolouredIcon("dog", 56, rgb(0xB9713F)), {604, 224}) +
         standing(icon("bucket", 28), {482, 324}) + standing(icon("basket", 38), {152, 300}) +
         bush(76, leaf).standingOn({150, 212}) +
         copies(flower(white), {{146, 236}, {168, 244}, {176, 226}, {444, 228}, {654, 278}, {154, 376}});
}

Drawing panel() {
  // The card is placed by middle and 5 below the panel's point. The closing around(panelAt) ties
  // the box to that point again, so the offset survives when the picture is placed there.
  Drawing drawing = card({772, 96}).at({middle, panelAt.y - 5});
  // iconPoint counts from 1. A slot of 78 by 72 leaves 9 at the sides and 7 above and below an
  // icon fitted to 60 by 58.
  for (int k = 1; k <= 8; ++k) drawing += slab(Rect::around(iconPoint(k), {78, 72}), palette::sand, 14);
  return drawing.around(panelAt);
}

void draw(Sheet& sheet) {
  // The order is shared: entry i goes with objectPoints[i] and nudges[i], and both sets of
  // pictures are handed over in this order.
  const std::vector<Drawing> things{icon("chipmunk", 44).mirrored(),
                                    icon("carrot", 42),
                                    icon("pear", 38),
                                    icon("snail", 36),
                                    icon("black-cat", 46).rotated(-18).trimmed(),
                                    icon("turtle", 46),
                                    icon("baby-chick", 36),
                                    icon("rooster", 46)};
  // The carrot and the snail stand close together, so each keeps to the far corner of its box.
  const std::array<Point, objectPoints.size()> nudges{{{}, {9, 7}, {}, {-10, -9}}};
  // The card is 24 wider and 30 taller than the window, and what shows of it makes the frame.
  const Drawing picture = card({772, 454}).at({middle, frameAt.y}) + print(farm(), window);
  std::vector<Drawing> objects;
  std::vector<Drawing> icons;
  Drawing solution = picture;
  for (std::size_t i = 0; i < things.size(); ++i) {
    // The blank gives every object the same 68 by 68 box, whatever its own size. A nudge shifts
    // the thing inside that box: the carrot, 42 in size and moved by 9, reaches 21 + 9 = 30 of the
    // 34 available. Entries that nudges leaves out are zero.
    objects.push_back(blank({68, 68}).with(things[i], nudges[i]));
    icons.push_back(things[i].fitted({60, 58}));
    // The same nudge is added here, so that the ring lies where the thing is seen and not at the
    // middle of its box. Half the diagonal of 40 by 40 is 28.3, which is why things are shrunk to
    // that size for a ring of 28.
    solution += circle(28)
                    .fill(white, palette::red, 4)
                    .with(things[i].shrunkTo({40, 40}))
                    .at(objectPoints[i] + nudges[i]);
  }
  // The picture carries its own frame, which saves the memory of a second large layer.
  sheet.picture("level70_Background-Frame.png", blank({8, 8}));
  sheet.picture("level70_Background.png", picture.around(pictureAt));
  sheet.picture("L70_Bottam-Penal.png", panel());
  sheet.pictures("level70_Object-%d_Use.png", objects);
  sheet.pictures("level70_Object-%d_Penal_main.png", icons);
  sheet.hint(70, solution, "Look inside the rings to find all eight.");
}

// This object's constructor receives draw, so it has to follow the function's definition.
const Registration registration{draw};

}  // namespace
}  // namespace art
