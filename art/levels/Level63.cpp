// Level 63: a meadow with animals to count, some of them half hidden.

#include <array>

#include "art/kit/Kit.h"
#include "art/motifs/NumberAnswers.h"
#include "art/shell/Scenery.h"

namespace art {
namespace {

// Draws a meadow with animals to count, four numbers to choose from, and a hint that numbers the
// animals. One table of animals feeds both the scene and the count, so adding an entry changes the
// picture, the answers and the hint together. meadow() paints the landscape, then the animals,
// then the undergrowth that half hides some of them, and clips the result to the view. Positions
// are measured from the middle of the view.
constexpr Size view{536, 456};
constexpr Colour leafGreen = rgb(0x2FA85A);

struct Animal {
  std::string_view name;
  float size;
  Point at;
  // The icons are used as facing left, so true means that the figure is mirrored.
  bool facesRight = false;
};

/// In the order in which the hint counts them: clockwise, from the tree.
constexpr std::array animals{
    Animal{"owl", 62, {-196, 126}},        Animal{"bird", 50, {-44, 88}, true},
    Animal{"elephant", 116, {30, -6}},     Animal{"giraffe", 176, {164, 66}},
    Animal{"frog", 50, {196, -152}},       Animal{"duck", 76, {96, -128}, true},
    Animal{"rabbit-face", 66, {-78, -68}}, Animal{"hedgehog", 72, {-196, -166}, true},
    Animal{"chipmunk", 62, {-218, -8}},
};

Drawing bush(float width, Colour colour) {
  const Drawing leaves = circle(30).fill(colour).at({-42, 0}) + circle(38).fill(colour).at({0, 8}) +
                         circle(28).fill(colour).at({44, -2});
  Drawing berries;
  for (const Point at : {Point{-40, 8}, {-6, 24}, {16, 0}, {48, 6}})
    berries += circle(4).fill(palette::pink).at(at);
  // The crop at y -18 cuts the round leaves off to a flat base. What is left is 150 by 66 and is
  // scaled by its width: a bush of 100 becomes 44 high.
  return (leaves + berries).cropped({-75, -18, 150, 66}).fitted({width, width});
}

Drawing tree() {
  Drawing drawing = Path("M-176 -60 Q-160 20 -168 110 L-128 110 Q-136 20 -118 -60 Z").fill(palette::brown);
  for (const Point at : {Point{-220, 130}, {-160, 176}, {-112, 146}, {-156, 116}})
    drawing += circle(58).fill(leafGreen).at(at);
  // The two branches are perches: one ends under the owl and the other under the bird, so move a
  // branch and its animal together.
  drawing += Path("M-150 40 Q-156 92 -176 94 H-232 M-146 26 Q-120 62 -18 61").stroke(palette::brown, 10);
  for (const Point at : {Point{-150, 186}, {-92, 156}, {-128, 104}}) drawing += icon("red-apple", 26).at(at);
  return drawing;
}

Drawing landscape() {
  return rectangle(view).fill(downwards(rgb(0x8FD6FF), palette::white)) + icon("sun", 70).at({226, 186}) +
         cloud(96).at({30, 180}) + ellipse({520, 260}).fill(rgb(0xB4E88C)).at({150, -80}) +
         ellipse({900, 360}).fill(rgb(0x8BDB72)).at({-110, -190}) + tree() +
         ellipse({270, 104}).fill(rgb(0x6CC8F5), palette::paleBlue, 6).at({124, -160}) +
         ellipse({72, 24}).fill(leafGreen).at({196, -174});
}

/// What stands in front of the animals.
Drawing undergrowth() {
  // The bushes overlap the rabbit, the giraffe and the chipmunk, and the white ripples cross the
  // foot of the duck. This only works if the undergrowth is added after the animals.
  return bush(140, leafGreen).at({-76, -108}) + bush(150, leafGreen.lighter(0.1F)).at({200, -22}) +
         bush(100, leafGreen.darker(0.1F)).at({-212, -48}) + icon("tulip", 44).at({-120, -186}) +
         icon("sunflower", 50).at({-70, -182}) + icon("mushroom", 36).at({-240, -116}) +
         curveThrough({{54, -162}, {76, -166}, {98, -162}, {120, -166}, {138, -162}})
             .stroke(palette::white, 4);
}

Drawing meadow() {
  Drawing scene = landscape();
  for (const Animal& animal : animals) {
    const Drawing figure = icon(animal.name, animal.size);
    scene += (animal.facesRight ? figure.mirrored() : figure).at(animal.at);
  }
  // The card is 34 higher than the view but sits 5 lower, which leaves a rim of 12 above and 22
  // below.
  return card({view.width + 24, view.height + 34}).at({0, -5}) +
         (scene + undergrowth()).clipped(rectangle(view, 16));
}

/// Above a small animal, and on the flank of a large one, so that no number hides a face.
Point badgeOffset(const Animal& animal) {
  // The owl, of size 62, gets its number 31 + 22 = 53 above its middle. The disc's radius is 21,
  // so it just clears the icon. The elephant and the giraffe are over 100.
  return animal.size > 100 ? Point{22, -12} : Point{0, animal.size / 2 + 22};
}

void draw(Sheet& sheet) {
  Drawing counted = meadow();
  int count = 0;
  for (const Animal& animal : animals) {
    // Counting up before use gives the owl number 1 and leaves the total in count, here 9, so this
    // loop must run before the answers are made.
    counted +=
        disc(42, palette::yellow, text(std::to_string(++count), 30)).at(animal.at + badgeOffset(animal));
  }
  sheet.picture("level63_animal_main.png", meadow());
  sheet.pictures("level63_main_answer_%d.png",
                 numberAnswers({count - 2, count + 1, count, count - 1}, {150, 160}));
  sheet.hint(63, counted, "There are " + std::to_string(count) + " animals.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
