// Level 4: a tank of sea creatures, in which all but the last have a twin.

#include <array>

#include "Classes/levels/choice_fixed/Level4Layout.h"
#include "art/kit/Kit.h"

namespace art {
namespace {

using namespace palette;

// Paints the tank, cuts a pair of pictures for each creature, and puts the creatures back into a
// second tank for the hint. The shared layout header supplies the points, so the index of a
// creature ties together its picture names and its places. Scenery is drawn from back to front in
// the same coordinates as this rectangle, which spans 128 to 940 across and 116 to 612 up.
constexpr Rect water{128, 116, 812, 496};
constexpr Size creatureSize{78, 78};

Drawing starfish() {
  Drawing all = star(34, 5, 0.52F).fill(yellow, yellow, 10).outlined(orange, 2.5F);
  // Five arms lie 72 degrees apart, so each gets one dot.
  for (int arm = 0; arm < 5; ++arm)
    all += circle(2.4F).fill(orange).at(polar(26, 72.0F * static_cast<float>(arm)));
  for (const float side : {-1.0F, 1.0F}) all += ellipse({6, 8}).fill(ink).at({side * 8, 4});
  return all + Path("M-7 -5 Q0 -13 7 -5").stroke(ink, 2.5F);
}

std::array<Drawing, 9> creatures() {
  // The order sets the number in the file names and the entry of pairPoints used, and the hint
  // relies on the odd one being last.
  return {starfish(),        icon("dolphin"), icon("tropical-fish"), icon("turtle"), icon("seal"),
          icon("jellyfish"), icon("shrimp"),  icon("crab"),          icon("fish")};
}

Drawing weed(Point root, float height) {
  Drawing plant;
  // The upright stem comes last, to stand in front of the two that lean.
  for (const float lean : {-1.0F, 1.0F, 0.0F}) {
    // Leaning stems reach 70 per cent of the height: 105 for a plant of 150.
    const float top = height * (1 - 0.3F * std::abs(lean));
    plant += curveThrough({root, root + Point{lean * 10 + 6, top / 3},
                           root + Point{lean * 15 - 6, top * 2 / 3}, root + Point{lean * 22 + 4, top}})
                 .stroke(purple.lighter(0.5F + 0.12F * lean), 10);
  }
  return plant;
}

Drawing tank() {
  Drawing scene = rectangleOver(water).fill(downwards(rgb(0xEAFBFF), rgb(0xB4E8F7)));
  scene += weed({156, 130}, 76) + weed({900, 130}, 150) + weed({838, 130}, 100) + weed({325, 130}, 80);
  // The sand goes on after the weeds and covers their roots at y = 130.
  scene +=
      Path("M128 116 V150 Q230 172 340 146 Q480 124 640 142 Q800 150 940 166 V116 Z").fill(rgb(0xF7DFA5));
  // The first entry has to name Point, since the type of the list is deduced from it.
  for (const Point at : {Point{285, 136}, {372, 128}, {672, 130}, {868, 140}})
    scene += ellipse({26, 14}).at(at).fill(edge);
  for (const Point at : {Point{500, 540}, {650, 530}, {875, 450}, {880, 545}, {160, 420}}) {
    scene += circle(9).at(at).fill(white.withAlpha(0.6F), sky.lighter(0.5F), 2) +
             circle(5).at(at + Point{14, 24}).fill(white.withAlpha(0.6F), sky.lighter(0.5F), 2);
  }
  const Path glass = rectangleOver(water, 22);
  const float middle = water.centre().x;
  // Only the scene is clipped to the rounded glass. The rim and the two wider tiles come
  // afterwards, because they reach past the water's edge.
  return scene.clipped(glass) + glass.stroke(white, 8) +
         tile({water.width + 30, 36}, orange).at({middle, water.maxY() + 8}) +
         tile({water.width + 30, 58}, orange, text("Who has no twin?", 30)).at({middle, water.y - 22});
}

void draw(Sheet& sheet) {
  sheet.picture("Level4_Background-Frame.png", tank().around(quillby::level4::backgroundPoint));
  Drawing solved = tank();
  const auto kinds = creatures();
  for (std::size_t pair = 0; pair < kinds.size(); ++pair) {
    const Drawing creature = kinds[pair].fitted(creatureSize).sized(creatureSize);
    sheet.pictures("Level4_" + std::to_string(pair + 1) + "_%d.png", {creature, creature});
    for (const Point at : quillby::level4::pairPoints[pair]) {
      // A point outside the water is left out, so the hint shows only the creatures that are in
      // the tank.
      if (water.contains(at)) solved += creature.at(at);
    }
  }
  sheet.hint(4, solved + ringMark({124, 112}).at(quillby::level4::pairPoints.back().front()),
             "This little fish has no twin.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
