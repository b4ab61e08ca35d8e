// The title screen. The boy stands at (820, 71), and his head reaches up to about 500.

#include "art/kit/Kit.h"
#include "art/shell/Controls.h"
#include "art/shell/Scenery.h"

namespace art {
namespace {

using namespace palette;

// Where the rays in the sky meet. The logo's picture is centred on its own origin, so changing
// this moves the rays but not the logo.
constexpr Point logoPosition{450, 510};

Drawing tree(float height, Colour leaves) {
  const Path crown =
      circle(34).at({0, 104}) + circle(29).at({-27, 74}) + circle(29).at({27, 74}) + circle(26).at({0, 66});
  // The lighter copy is shifted up and to the left and clipped to the crown, which leaves a dark
  // rim at the lower right.
  const Drawing foliage = crown.fill(leaves.darker(0.12F)) + crown.moved({-6, 7}).fill(leaves).clipped(crown);
  const Drawing trunk = Path("M-7 0 L-4 60 H4 L7 0 Z").fill(brown, brown, 3);
  return (trunk + foliage).fitted({height, height});
}

Drawing daisy(Colour petals) {
  Drawing head;
  // Five petals, from 0 to 288 degrees. The origin is the middle of the head, and the stem hangs
  // below it.
  for (float angle = 0; angle < 360; angle += 72) head += circle(6).at(polar(8, angle)).fill(petals);
  return Path("M0 0 Q-3 -14 0 -26 M0 -24 Q7 -22 10 -15").stroke(green.darker(0.35F), 3) + head +
         circle(5).fill(yellow);
}

Drawing sun() {
  // The arc from 130 to 230 degrees is centred on 180, straight down, which makes it a smile.
  const Drawing face = circle(5).at({-17, 8}).fill(ink) + circle(5).at({17, 8}).fill(ink) +
                       arc(20, 130, 230).stroke(ink, 4) +
                       circle(8).at({-31, -8}).fill(orange.withAlpha(0.6F)) +
                       circle(8).at({31, -8}).fill(orange.withAlpha(0.6F));
  return star(88, 12, 0.7F).fill(orange.lighter(0.15F)) + circle(56).fill(yellow) + face;
}

Drawing skyScene() {
  Drawing all = rectangleOver(backdrop).fill(downwards(rgb(0x2C8BE0), rgb(0xB4ECFF)));
  all += rays(760, 18, white.withAlpha(0.3F)).at(logoPosition) + sun().rotated(-8).at({30, 664});
  all += cloud(150).at({270, 700}) + cloud(150, white.withAlpha(0.85F)).at({690, 706}) +
         cloud(200).at({1085, 520}) + cloud(130, white.withAlpha(0.8F)).at({-30, 450});
  return all;
}

Drawing meadow() {
  // The ridges are drawn from far to near. The trees stand on the second one and so come after it,
  // and the daisies follow the third, which would otherwise cover them.
  Drawing all = hills({290, 345, 300, 250, 280, 262, 305, 350, 290}).fill(rgb(0x8FDCC0));

  all += hills({250, 270, 236, 214, 200, 214, 244, 262, 230}).fill(downwards(rgb(0x9BE070), rgb(0x62CB6C)));
  all += tree(210, green).standingOn({-24, 196}) + tree(190, green).mirrored().standingOn({1052, 200});
  all += hills({110, 140, 150, 120, 104, 124, 138, 116, 130}).fill(downwards(rgb(0x62CF6E), rgb(0x3DB263)));
  all += ellipse({230, 26}).at({170, 92}).fill(ink.withAlpha(0.1F));
  for (int i = 0;
       const Point place :
       {Point{-50, 60}, {10, 24}, {290, 44}, {380, 14}, {560, 56}, {640, 18}, {1000, 30}, {1070, 72}}) {
    // Daisies 1, 4 and 7, counted from 0, are pink and the others white.
    all += daisy(i++ % 3 == 1 ? pink.lighter() : white).standingOn(place);
  }
  return all + icon("butterfly", 44).rotated(20).at({1040, 150}) +
         icon("lady-beetle", 28).rotated(60).at({476, 40});
}

/// Dancing letters, each in its own colour, on one shared white and dark edge.
Drawing logo() {
  struct Letter {
    const char* sign;
    Colour colour;
    float tilt;
    float lift;
  };
  const Letter letters[] = {{"Q", red.lighter(0.12F), -7, 0},
                            {"u", orange, 4, 4},
                            {"i", yellow, -4, 10},
                            {"l", green, 3, 12},
                            {"l", teal, -3, 10},
                            {"b", blue, 4, 6},
                            {"y", purple, 7, 2}};
  // The backing closes the eye of the Q and the chinks between the letters.
  Drawing edges = (circle(50).at({72, 10}) + rectangleOver({72, -30, 370, 60})).fill(ink);
  // The letters are gathered in three piles, so that all edges lie under all rims, and those under
  // all faces. Drawn letter by letter, each edge would cover part of the letter before.
  Drawing rims;
  Drawing faces;
  float reached = 0;
  for (const auto& [sign, colour, tilt, lift] : letters) {
    // reached is 0 only for the first letter, which is set larger and 12 higher.
    const Path upright = lettering(sign, {.size = reached == 0 ? 210.0F : 170.0F, .weight = Weight::bold});
    const Path shape =
        upright.rotated(tilt).at({reached + upright.box().width / 2, lift + (reached == 0 ? 12 : 0)});
    // The width before tilting counts, plus a gap of 8, so changing a tilt leaves the spacing
    // alone.
    reached += upright.box().width + 8;
    // A stroke of 32 shows 16 outside the letter, of which the white one of 11 covers 5.5. The
    // copy 9 lower thickens the edge at the foot.
    edges += shape.stroke(ink, 32) + shape.moved({0, -9}).stroke(ink, 32);
    rims += shape.stroke(white, 11);
    // The bright copy is 7 higher and clipped to the letter, so that a darker band stays at its
    // foot.
    faces += shape.fill(colour.darker(0.2F)) +
             shape.moved({0, 7}).fill(downwards(colour.lighter(0.35F), colour)).clipped(shape);
  }
  const Drawing word = (edges + rims + faces).trimmed().at({0, 30});
  const Drawing motto = ribbon({360, 54}, purple, text("100 brain teasers", 35, white)).at({-24, -98});
  return (motto + word).around({});
}

Drawing questionMark(float size, Colour colour) {
  const Path mark = lettering("?", {.size = size, .weight = Weight::bold});
  return (mark.stroke(white, 11) + mark.fill(downwards(colour.lighter(0.2F), colour))).shadowed(3);
}

void draw(Sheet& sheet) {
  sheet.picture("I-Pad-Size.png", backgroundPicture(skyScene() + meadow()));
  sheet.picture("title.png", logo());
  sheet.picture("play.png", playButton(210));
  sheet.picture("soundon.png", soundButton(104, true));
  sheet.picture("soundof.png", soundButton(104, false));
  sheet.picture("bag.png", schoolBag().scaled(0.95F));

  // The arrow and the question marks come to rest on the boy, so each is drawn off its picture's middle.
  sheet.picture("arrow.png", arrow({650, 350}, {536, 262}, {.width = 17, .bend = 22, .outline = white})
                                 .shadowed(3)
                                 .around({650, 300}));
  // Framing about the origin keeps the mark's offset, here 98 up, as empty space in the picture.
  sheet.picture("que_1.png", questionMark(88, orange).rotated(-10).at({5, 98}).around({}));
  sheet.picture("que_2.png", questionMark(72, pink).at({72, -18}).around({}));
}

const Registration registration{draw};

}  // namespace
}  // namespace art
