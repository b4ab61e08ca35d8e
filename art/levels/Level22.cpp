// Level 22: a giraffe that is taller than the cupboard and the tree house that it might hide behind.

#include "art/kit/Kit.h"
#include "art/levels/scenes/Props.h"

namespace art {
namespace {

using namespace palette;

// Draws a giraffe, an advice card, two cut-outs of one garden and a hint that shows the whole
// scene. `garden` places the signpost, lawn, tree house and cupboard in shared scene coordinates,
// and `draw` crops it through the two windows below. The hint uses the same coordinates, with the
// giraffe painted before the garden so that it stands behind it. Moving a prop therefore affects
// the cut-outs and the hint alike.
constexpr Point cupboardPoint{816, 208};
constexpr Point housePoint{822, 509};
/// The garden is drawn as one scene, and shared out between the cupboard's picture and the house's.
constexpr Rect cupboardWindow = Rect::around(cupboardPoint, {1420, 288});
// Spans y from 351 to 667, while the cupboard's window ends at 208 + 144 = 352. The one unit of
// overlap keeps the trunk unbroken where the pictures meet, so a change to either centre or height
// must preserve it.
constexpr Rect houseWindow = Rect::around(housePoint, {296, 316});

constexpr Colour wood = rgb(0xC98B55);

constexpr Colour coat = rgb(0xFFC53D);
constexpr Colour patch = rgb(0xD9822F);

// `x` is the leg's left edge, and the hoof sticks out by one unit on each side. The leg reaches up
// to 190, well above the belly at 142, so the body painted later hides its top.
Drawing leg(float x, Colour colour) {
  return rectangleOver({x, 0, 25, 190}, 8).fill(colour) +
         rectangleOver({x - 1, 0, 27, 22}, 7).fill(brown.darker());
}

/// It glances to the left, the way that it should go.
Drawing giraffeHead() {
  Drawing all;
  // Horns and ears come before the face, which covers their inner ends.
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
    // The whites are mirrored, but both pupils shift by the same -5, to -23 and 13. Multiplying
    // that shift by `side` would make the eyes cross or part instead of glance.
    all += ellipse({24, 26}).fill(white).at({side * 18, 11}) +
           ellipse({13, 16}).fill(ink).at({side * 18 - 5, 10});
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
    // Patches above y = 260 lie on the neck and are smaller: the one at 272 gets 18, the one at
    // 248 gets 22. The angle comes from x, so the patches look irregular but are the same in each
    // run.
    patches += regularPolygon(5, at.y > 260 ? 18 : 22, 6).rotated(at.x * 7).fill(patch).at(at);
  }
  // The mane follows the back of the neck and is painted before the body, so only its outer part
  // shows.
  const Drawing mane = Path("M96 412 C102 350 112 294 138 272").stroke(brown, 18);
  const Drawing tail = Path("M256 220 Q286 200 284 150").stroke(coat.darker(0.1F), 8) +
                       ellipse({20, 36}).fill(brown).at({284, 138});
  // The far legs are darker and stand between the near ones, at 108 and 210 against 88 and 230.
  // They are painted first, so the near legs overlap them.
  const Drawing farLegs = leg(108, coat.darker(0.14F)) + leg(210, coat.darker(0.14F));
  // The patches are clipped to the body, since several reach past its edge. After the fitting,
  // only the width shrinks: a full 300 becomes 267, while the height stays as it was.
  return (mane + tail + farLegs + leg(88, coat) + leg(230, coat) + body.fill(coat) + patches.clipped(body) +
          giraffeHead().at({68, 466}))
      .fitted({300, 552})
      .scaled(0.89F, 1);
}

Drawing cupboard() {
  const Colour dark = wood.darker(0.35F);
  Drawing all;
  for (const float side : {-1.0F, 1.0F}) all += rectangle({26, 30}, 7).fill(dark).at({side * 72, -118});
  all += rectangle({196, 216}, 8).fill(wood.darker(0.12F)) + rectangle({218, 22}, 9).fill(dark).at({0, 110});
  // The doors are 84 wide and centred at -45 and 45, which leaves a gap of 6 in the middle. Each
  // inner panel sits 5 further out, so it starts 24 from the middle and leaves room for the knob
  // at 13.
  for (const float side : {-1.0F, 1.0F}) {
    const Drawing panel = rectangle({52, 108}, 22).fill(teal.lighter(0.45F)).with(heart(26).fill(pink));
    all += rectangle({84, 142}, 7).fill(teal).with(panel, {side * 5, 0}).at({side * 45, 20});
    all += circle(6.5F).fill(yellow, yellow.darker(), 2).at({side * 13, 16});
  }
  all +=
      rectangle({174, 38}, 7).fill(wood.lighter(0.25F)).with(rectangle({44, 10}, 5).fill(dark)).at({0, -79});
  // The parts above are laid out around the cupboard's middle at a larger size; `garden` sets the
  // scaled result on the lawn.
  return all.scaled(0.86F);
}

// Unlike the cupboard, this is drawn directly in scene coordinates, centred on x = 822 like
// `housePoint`, so the two must move together. Painting runs from back to front: trunk, leaves,
// walls, roof, door and window.
Drawing treeHouse() {
  const Colour leaves = rgb(0x35B05C);
  Drawing all = props::shape("M858 92 Q886 110 884 200 V430 H936 V200 Q934 110 966 92 Z", props::bark) +
                props::strokes("M896 366 Q850 396 770 410", props::bark, 20) +
                props::strokes("M918 150 V210 M906 270 V330", props::bark.darker(0.3F), 4);
  // Each puff is a dark dot with a smaller, lighter one shifted up and to the left, which leaves a
  // shaded rim at the lower right.
  for (const Point puff : {Point{738, 490}, {764, 560}, {828, 580}, {888, 556}, {908, 480}}) {
    all += props::dot(puff, 62, leaves.darker(0.15F)) + props::dot(puff + Point{-3, 7}, 54, leaves);
  }
  all += props::slab({752, 424, 140, 104}, rgb(0xF7D9A0), 4) +
         props::strokes("M754 450 H890 M754 476 H890 M754 502 H890", edge, 2);
  all += polygon({{728, 516}, {822, 598}, {916, 516}}, 8).fill(red) + props::dot({822, 546}, 13, cream);
  all += props::shape("M770 424 V474 C770 504 814 504 814 474 V424 Z", props::bark.darker(0.35F));
  all += rectangle({40, 40}, 5).fill(paleBlue, white, 4).at({854, 476}) +
         props::strokes("M854 458 V494 M836 476 H872", white, 3);
  // The platform comes last: its top, at 410 + 18 = 428, covers the lower ends of the walls and
  // the door, which start at 424.
  return all + props::slab({722, 410, 222, 18}, wood, 7);
}

// The board's tip, at x = 106, points left, the way that the giraffe must leave. The words sit
// right of the board's middle, clear of the tip.
Drawing signpost() {
  const Drawing board =
      polygon({{106, 214}, {134, 244}, {206, 244}, {206, 184}, {134, 184}}, 6).fill(wood.lighter(0.45F));
  return props::slab({156, 96, 14, 158}, props::bark, 5) + board +
         text("Way\nout", 23, props::bark.darker(0.4F)).at({165, 214});
}

Drawing garden() {
  const Colour grass = rgb(0x7BD66F);
  const Drawing lawn = props::shape(
      "M108 84 Q112 110 200 111 H560 Q760 128 960 116 Q1040 108 1044 86 Q1040 64 560 64 Q116 64 108 84 Z",
      downwards(grass, green));
  // The order sets the depth. The lawn covers the foot of the signpost, while the tree stands on
  // the lawn, and the cupboard comes later because it overlaps the trunk.
  return signpost() + lawn + treeHouse() + props::standing(cupboard(), {776, 96}) +
         props::lined(props::tuft(green.darker()), {190, 96}, {640, 96}, 6) +
         props::copies(props::flower(white), {{500, 112}, {590, 108}, {996, 106}});
}

void draw(Sheet& sheet) {
  sheet.picture("Level22_main_Giraffe.png", giraffe());
  sheet.picture("Level22_Advice.png",
                adviceCard({296, 100}, "Too tall to hide here!\nDrag the giraffe away", 24));
  sheet.picture("Level22_main_Cupboard.png", garden().cropped(cupboardWindow));
  sheet.picture("Level22_main_House.png", garden().cropped(houseWindow));

  const Path screen = rectangleOver({-90, 40, 1200, 660}, 30);
  // The faded giraffe marks the start and the solid one the goal. The solid one stands at -70,
  // only 20 inside the screen's left edge at -90, so the clipping below cuts off much of it, as if
  // it were walking out. Both stand at 106, the top of the green strip.
  const Drawing view = screen.fill(downwards(deepSky, sky)) + rectangleOver({-90, 40, 1200, 66}).fill(green) +
                       giraffe().faded(0.3F).standingOn({420, 106}) + giraffe().standingOn({-70, 106}) +
                       garden();
  // The frame, arrow and hand are added after the clipping, so the frame keeps its full width of
  // 12 and neither pointer can be cut.
  sheet.hint(22,
             view.clipped(screen) + screen.stroke(white, 12) +
                 arrow({430, 320}, {100, 320}, {.width = 30, .outline = ink}) +
                 icon("backhand-index-pointing-up", 150).at({440, 245}),
             "Drag it off the left side of the screen!");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
