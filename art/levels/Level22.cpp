// Level 22: a giraffe that is taller than the cupboard and the house that it might hide behind.

#include "art/kit/Kit.h"

namespace art {
namespace {

using namespace palette;

constexpr Colour wood = rgb(0xC98B55);

constexpr Colour coat = rgb(0xFFC53D);
constexpr Colour patch = rgb(0xD9822F);

Drawing leg(float x, Colour colour) {
  return rectangleOver({x, 0, 25, 190}, 8).fill(colour) +
         rectangleOver({x - 1, 0, 27, 22}, 7).fill(brown.darker());
}

Drawing giraffeHead() {
  Drawing all;
  for (const float side : {-1.0F, 1.0F}) {
    all += line({side * 13, 30}, {side * 17, 62}).stroke(coat.darker(0.1F), 9) +
           circle(9).fill(brown).at({side * 17, 64});
    all += ellipse({46, 22})
               .fill(coat)
               .with(ellipse({26, 10}).fill(pink))
               .rotated(side * -25)
               .at({side * 52, 28});
  }
  all += ellipse({86, 88}).fill(coat) + ellipse({88, 56}).fill(rgb(0xFFE9B8)).at({0, -32});
  for (const float side : {-1.0F, 1.0F}) {
    all += ellipse({13, 17}).fill(ink).at({side * 18, 9}) + circle(2.6F).fill(white).at({side * 18 + 2, 13});
    all += ellipse({6, 8}).fill(patch).at({side * 12, -20});
  }
  return all + Path("M-20 -36 Q0 -53 20 -36").stroke(ink, 4);
}

/// Tall enough to stick out of any hiding place, and slim enough to be gone when it leaves the screen.
Drawing giraffe() {
  const Path body(
      "M48 430 L92 430 C100 360 110 290 140 268 C190 258 262 262 266 196 C266 156 240 142 200 142 "
      "H130 C90 142 70 166 66 210 Z");
  Drawing patches;
  for (const Point at : {Point{84, 376},
                         {58, 338},
                         {102, 312},
                         {76, 272},
                         {124, 248},
                         {92, 208},
                         {148, 196},
                         {184, 244},
                         {204, 186},
                         {240, 226}}) {
    patches += regularPolygon(5, at.y > 260 ? 18 : 22, 6).rotated(at.x * 7).fill(patch).at(at);
  }
  const Drawing mane = Path("M96 412 C102 350 112 294 138 272").stroke(brown, 18);
  const Drawing tail = Path("M256 220 Q286 200 284 150").stroke(coat.darker(0.1F), 8) +
                       ellipse({20, 36}).fill(brown).at({284, 138});
  const Drawing farLegs = leg(122, coat.darker(0.14F)) + leg(196, coat.darker(0.14F));
  return (mane + tail + farLegs + leg(88, coat) + leg(230, coat) + body.fill(coat) + patches.clipped(body) +
          giraffeHead().at({68, 466}))
      .scaled(0.95F)
      .outlined(white, 4);
}

Drawing cupboard() {
  const Colour dark = wood.darker(0.35F);
  Drawing all;
  for (const float side : {-1.0F, 1.0F}) all += rectangle({26, 30}, 7).fill(dark).at({side * 72, -118});
  all += rectangle({196, 216}, 8).fill(wood.darker(0.12F)) + rectangle({218, 22}, 9).fill(dark).at({0, 110});
  for (const float side : {-1.0F, 1.0F}) {
    const Drawing panel = rectangle({52, 108}, 22).fill(teal.lighter(0.45F)).with(heart(26).fill(pink));
    all += rectangle({84, 142}, 7).fill(teal).with(panel, {side * 5, 0}).at({side * 45, 20});
    all += circle(6.5F).fill(yellow, yellow.darker(), 2).at({side * 13, 16});
  }
  all +=
      rectangle({174, 38}, 7).fill(wood.lighter(0.25F)).with(rectangle({44, 10}, 5).fill(dark)).at({0, -79});
  return all.outlined(white, 4);
}

/// The house stands high above the ground, so it gets a cloud to stand on.
Drawing house() {
  Drawing cloud = rectangle({290, 56}, 28).fill(white);
  for (const Point puff : {Point{-104, 18}, {104, 16}, {-52, -8}, {10, -12}, {66, -8}}) {
    cloud += circle(32).fill(white).at(puff);
  }
  return icon("house", 190).outlined(white, 4).standingOn({0, 14}) + cloud;
}

void draw(Sheet& sheet) {
  sheet.picture("Level22_main_Giraffe.png", giraffe());
  sheet.picture("Level22_main_Cupboard.png", cupboard());
  sheet.picture("Level22_main_House.png", house());

  const Path screen = rectangleOver({-90, 40, 1200, 660}, 30);
  const Drawing view = screen.fill(downwards(deepSky, sky)) + rectangleOver({-90, 40, 1200, 80}).fill(green) +
                       giraffe().faded(0.3F).at({420, 360}) + giraffe().at({-60, 360}) +
                       cupboard().at({860, 208}) + house().at({860, 520});
  sheet.hint(22,
             view.clipped(screen) + screen.stroke(white, 12) +
                 arrow({430, 270}, {100, 270}, {.width = 30, .outline = ink}) +
                 icon("backhand-index-pointing-up", 150).at({440, 195}),
             "Drag it off the left side of the screen!");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
