// Level 28: a coral reef with seven shapes punched out, each round one of its sights.

#include <array>

#include "Classes/levels/drag/Level28Layout.h"
#include "art/kit/Kit.h"
#include "art/motifs/Interlock.h"
#include "art/motifs/SeaLife.h"

namespace art {
namespace {

using namespace quillby::level28;

constexpr Rect sea{162, 108, 700, 354};
// Both areas start at the same corner. This one ends at y = 576 and the sea at 462, which leaves a
// strip 114 high for the panel.
constexpr Rect framed{162, 108, 700, 468};  ///< The sea, and the panel above it.

Drawing water() {
  Drawing all = rectangleOver(sea).fill(downwards(rgb(0x8CEBEA), rgb(0x1E9BD0)));
  // Shafts of light: each is 46 wide at the surface and 110 wide at y = 170, where it has faded to
  // nothing.
  for (const float x : {250.0F, 400.0F, 560.0F, 730.0F}) {
    all += polygon({{x, 462}, {x + 46, 462}, {x + 10, 170}, {x - 100, 170}})
               .fill(downwards(palette::white.withAlpha(0.3F), palette::clear));
  }
  all += Path(
             "M162 108 V250 Q200 300 250 240 Q300 200 350 220 Q420 250 470 190 L640 180 Q700 250 760 230 "
             "Q820 300 862 270 V108 Z")
             .fill(rgb(0x1B86C2).withAlpha(0.55F));
  return all;
}

Drawing kelp(Point root, float height, Colour colour) {
  Drawing all;
  // The upright stem comes last, so that it covers the two darker ones that lean.
  for (const float lean : {-1.0F, 1.0F, 0.0F}) {
    std::vector<Point> points;
    // Five steps make a stem. With a height of 130 the upright one climbs 26 a step and the
    // leaning ones 18.72, so those end at 72% of the height.
    const float step = height * (lean == 0 ? 1 : 0.72F) / 5;
    for (int i = 0; i <= 5; ++i) {
      const auto up = static_cast<float>(i);
      // Even and odd points are shifted 8 apart, which the curve turns into a wave. A leaning stem
      // is 6 off the root at the bottom and 26 at the top.
      points.push_back(root + Point{lean * (6 + 4 * up) + (i % 2 == 0 ? -4.0F : 4.0F), up * step});
    }
    all += curveThrough(points).stroke(lean == 0 ? colour : colour.darker(0.18F), 10);
  }
  return all;
}

// Painted from back to front. Three of the kelps are rooted at y = 150 and must come before the
// sand, which covers their lower ends. The one at 250 grows from the rock at the left edge.
Drawing seaBed() {
  constexpr Colour sand = rgb(0xFFE2A0);
  Drawing all = Path("M162 190 V268 Q196 274 206 250 L216 190 Z").fill(rgb(0x6A7DB0)) +
                kelp({184, 250}, 130, palette::green) + kelp({428, 150}, 110, rgb(0x7BD85A)) +
                kelp({836, 150}, 170, palette::green) + kelp({682, 150}, 70, rgb(0x7BD85A));
  all += Path("M162 170 V204 Q200 212 250 204 Q286 198 296 170 Z").fill(rgb(0x7C8FC0));
  all += Path("M162 108 V196 Q240 204 320 170 Q420 140 520 172 Q620 204 700 172 Q790 150 862 180 V108 Z")
             .fill(sand);
  all += Path("M162 108 V134 Q260 150 380 124 Q520 104 660 124 Q780 142 862 126 V108 Z")
             .fill(sand.darker(0.08F));
  all += icon("coral", 96).standingOn({338, 140}) +
         recolouredIcon("coral", 92, palette::purple).standingOn({760, 140});
  all += icon("spiral-shell", 42).at({468, 138}) + icon("oyster", 46).at({250, 140});
  return all + star(21).rotated(18).fill(palette::orange, palette::orange.darker(), 2).at({690, 134});
}

// The coins go over the open lid but under the box, which hides them up to y = 4, so they seem to
// lie inside.
Drawing treasureChest() {
  Drawing all = rectangle({84, 44}, 10).fill(palette::brown.darker(0.35F)).at({0, 22});
  for (const Point coin : {Point{-26, 8}, {26, 8}, {-12, 16}, {13, 17}, {0, 8}}) {
    all += circle(12).fill(palette::yellow, palette::orange, 2).at(coin);
  }
  all += rectangle({90, 44}, 6).fill(palette::brown).at({0, -18});
  for (const float x : {-30.0F, 30.0F}) all += rectangle({9, 44}).fill(palette::yellow).at({x, -18});
  return all +
         rectangle({16, 20}, 4).fill(palette::yellow).with(circle(3.5F).fill(palette::ink)).at({0, -10});
}

Drawing passersBy() {
  Drawing all = icon("dolphin", 92).at({520, 392});
  for (const Point at : {Point{250, 420}, {292, 402}, {246, 384}, {330, 428}}) {
    all += recolouredIcon("fish", 36, palette::yellow).mirrored().at(at);
  }
  for (const Point at : {Point{620, 420}, {820, 420}})
    all += recolouredIcon("fish", 44, palette::pink).at(at);
  for (const Point at : {Point{438, 290}, {446, 330}, {432, 362}, {276, 290}, {822, 362}, {580, 340}}) {
    const Drawing bubble =
        circle(7).fill(palette::white.withAlpha(0.25F), palette::white.withAlpha(0.8F), 1.5F);
    all += bubble.at(at) + bubble.scaled(0.55F).at(at + Point{10, 14});
  }
  return all;
}

// Shape and creature are both drawn round the origin, so that the middle of a hole is all it takes
// to place either.
struct Part {
  Path shape;
  Drawing creature;
};

// The order is that of the holes in the layout: entry i is cut out at holes[i], and its creature
// is painted there. An entry too many does not compile.
std::array<Part, holes.size()> parts() {
  return {{{regularPolygon(4, 45, 10), icon("blowfish", 44)},
           {rectangle({70, 70}, 8), treasureChest().scaled(0.56F)},
           {regularPolygon(5, 42, 6), smilingCrab().scaled(0.52F)},
           {circle(35), recolouredIcon("jellyfish", 48, palette::pink)},
           {regularPolygon(6, 42, 5), smilingOctopus(palette::purple.lighter(0.15F)).scaled(0.54F)},
           {ellipse({80, 58}), icon("turtle", 56)},
           {heart(76), recolouredIcon("tropical-fish", 40, palette::orange)}}};
}

void draw(Sheet& sheet) {
  const auto cuts = parts();
  Drawing reef = water() + seaBed() + passersBy();
  for (std::size_t i = 0; i < cuts.size(); ++i) reef += cuts[i].creature.at(holes[i]);
  // The creatures must be in the reef before this, and the cutting comes after it, so that nothing
  // beyond the sea's edges gets into a piece.
  reef = reef.cropped(sea);

  // From here on the reef stays as it is: one copy gets the holes, the other gets the pieces put
  // back.
  Drawing punched = reef;
  Drawing solved = reef;
  std::vector<Drawing> pieces;
  for (std::size_t i = 0; i < cuts.size(); ++i) {
    const Path shape = cuts[i].shape.moved(holes[i]);
    // Clipping keeps only the inner half of the line, 2.5 of its 5, so a hole is no larger than
    // its shape.
    punched += (shape.fill(palette::cream) + shape.stroke(palette::edge.darker(0.3F), 5)).clipped(shape);
    // Cut from the reef and not from the punched copy, so the piece shows the picture that its
    // hole has lost.
    const Drawing piece = (reef + shape.stroke(palette::white, 5)).cutOut(shape);
    solved += piece;
    // The solved picture needs the piece where it was cut, but its own file needs it centred on
    // the hole.
    pieces.push_back(piece.around(holes[i]));
  }

  // One of the three layers carries everything, which saves the memory of the other two.
  sheet.picture("L28_Frame Background.png", blank({8, 8}));
  sheet.picture("L28_Frame.png", blank({8, 8}));
  sheet.picture(
      "L28_Cutted-Image.png",
      (rectangleOver(framed).fill(palette::edge) + punched + woodenSurround(framed, 14)).around(pictureAt));
  // These names begin like those of level 27 but belong to this level. They do not clash with its
  // pictures, which have a bare number there, as in L27_70.
  sheet.picture("L27_Penal.png", tray({688, 106}));
  sheet.pictures("L27_P%d.png", pieces);
  sheet.hint(28, solved + woodenSurround(sea, 12), "Drag each part to the hole of the same shape.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
