// Level 59: what made the pattern? A boot's tread, a paint roller, and a folded paper with holes cut in it.

#include "art/kit/Kit.h"

namespace art {
namespace {

using namespace palette;

// Draws three stages, each with a pattern and three things that might have made it. The marks are
// built once per stage and given both to the pattern and to the right answer, so the two match
// exactly. The wrong answers use the same routines with one part changed. All patterns share one
// size and border, and the stage helper writes the pictures and the hint.
constexpr Size patternSize{600, 236};
constexpr Size answerSize{180, 180};
/// All three stages are in memory at once, so their patterns are kept small.
constexpr float patternScale = 0.87F;

Drawing answer(const Drawing& thing) { return pictureCard(answerSize, thing); }

Drawing framed(const Drawing& ground) {
  const Path view = rectangle(patternSize, 22);
  // The border is drawn over the ground and clipped with it, which rounds the corners and leaves
  // the inner half of the stroke.
  return (ground + view.stroke(cream, 12)).clipped(view);
}

// ---- Footprints

Path sole() {
  return Path(
      "M0 84 C34 84 44 52 42 24 C40 0 30 -10 31 -44 C32 -72 20 -84 0 -84 C-20 -84 -32 -72 -31 -44 C-30 -10 "
      "-40 0 -42 24 C-44 52 -34 84 0 84 Z");
}

Drawing zigzags() {
  return column(std::vector(3, polyline({{-26, -5}, {-13, 5}, {0, -5}, {13, 5}, {26, -5}}).stroke(white, 6)),
                5);
}
Drawing spots() { return grid(std::vector(6, circle(8).fill(white)), 2, {28, 22}); }

Drawing tread(const Drawing& toe, const Path& heel) {
  // Toe, bar and heel keep to fixed heights on the sole, so a toe pattern has to stay above the
  // bar at -18.
  return toe.at({0, 32}) + line({-22, -18}, {22, -18}).stroke(white, 5) + heel.at({0, -50}).fill(white);
}

Drawing trainer() {
  return Path("M-80 0 V56 Q-56 40 -32 62 Q0 34 50 28 Q82 24 82 0 Z").fill(red, ink, 4) +
         Path("M46 28 Q82 24 82 0 H38 Q36 16 46 28 Z").fill(white, ink, 4) +
         Path("M-22 48 l-8 -12 M-5 39 l-7 -12 M13 32 l-6 -12").stroke(white, 5) +
         rectangle({168, 16}, 7).fill(blue, ink, 4).at({0, -4});
}

/// The shoe from the side, above its sole.
Drawing boot(const Drawing& marks) {
  return answer(column({trainer(), (sole().fill(blue, ink, 5) + marks).rotated(90)}, 10));
}

Drawing footprints(const Drawing& marks) {
  const Colour beach = rgb(0xF7DFA5);
  // The marks are recoloured to match the sand, so they look like places where the sole left no
  // print. They turn by the same 90 degrees as in boot, which keeps the two easy to compare.
  const Drawing print = (sole().fill(brown) + marks.silhouette(beach)).rotated(90);
  return framed(rectangle(patternSize).fill(beach) + print.at({-190, 48}) + print.at({0, -48}) +
                print.at({190, 48}) + icon("spiral-shell", 52).at({-220, -66}) +
                icon("crab", 62).at({220, -62}));
}

// ---- Paint

/// One turn of a roller: two marks, side by side along its length.
Drawing band(const Drawing& outer, const Drawing& inner) { return grid({outer, inner, outer}, 3, {48, 0}); }

Drawing roller(const Drawing& marks) {
  const Drawing drum = rectangle({160, 66}, 14).fill(downwards(white, paleBlue), sky, 3).with(marks);
  return answer(Path("M78 0 H94 V-52 H0 V-72").stroke(grey, 8) +
                rectangle({24, 58}, 10).at({0, -96}).fill(orange) + drum);
}

Drawing paintedWall(const Drawing& marks) {
  // Four turns of the roller, 52 apart, are centred at 78, 26, -26 and -78, all inside the height
  // of 236. Three stripes with their gaps take 540 of the width of 600.
  const Drawing stripe =
      rectangle({164, patternSize.height}).fill(white).with(grid(std::vector(4, marks), 1, {0, 52}));
  return framed(rectangle(patternSize).fill(paleBlue) + row({stripe, stripe, stripe}, 24));
}

// ---- Folded paper

/// A sheet opened out, with `middle` cut on its fold and `side` cut through both layers.
Drawing opened(const Path& middle, const Path& side) {
  Drawing paper = rectangle({260, 180}, 4).fill(purple) + rectangle({3, 180}).fill(purple.darker(0.4F));
  // The holes lie in pairs at -88 and 88, as a cut through both layers would leave them. The side
  // shape is moved but not mirrored, so it has to be symmetrical from left to right; the same goes
  // for middle about the fold at 0.
  for (const Point at : {Point{-88, 48}, {88, 48}, {-88, -48}, {88, -48}}) paper = paper.without(side.at(at));
  return paper.without(middle);
}

Drawing folded(const Drawing& paper) {
  // Keeping the right half, from the fold at 0 outwards, turns the shape on the fold into half a
  // shape at the edge.
  const Drawing half = paper.cropped({0, -90, 130, 180});
  const Drawing backLeaf = polygon({{0, 90}, {122, 102}, {122, 90}}).fill(purple.darker(0.4F));
  // The darker leaf goes behind the half, with a sliver showing above its top edge.
  return answer(backLeaf + half);
}

void draw(Sheet& sheet) {
  // The hint ticks answers[1], so the right answer must be second in every list.
  const auto stage = [&sheet](int number, std::string_view patternName, std::string_view answerNames,
                              const Drawing& pattern, const std::vector<Drawing>& answers,
                              std::string_view reason) {
    sheet.picture(patternName, pattern.scaled(patternScale));
    sheet.pictures(answerNames, answers);
    sheet.hint(59, number, column({pattern.scaled(0.8F), ticked(answers[1])}, 0), reason);
  };

  const Drawing marks = tread(zigzags(), star(20));
  // One wrong boot changes only the toe, the other only the heel, so both parts must be compared.
  stage(1, "Level59_1_main-Obejct.png", "Level59_1_Answer-Object_main-%d.png", footprints(marks),
        {boot(tread(spots(), star(20))), boot(marks), boot(tread(zigzags(), circle(16)))},
        "Zigzags at the toe, a star on the heel.");

  const Drawing love = heart(38).fill(red);
  const Drawing dot = circle(16).fill(green);
  stage(2, "Level59_2_Main-Object.png", "Level59_2_Answer-Object-%d.png", paintedWall(band(love, dot)),
        {roller(band(dot, love)), roller(band(love, dot)),
         roller(band(love, regularPolygon(4, 20).fill(green)))},
        "Heart, circle, heart.");

  const Drawing paper = opened(heart(104), circle(19));
  const Drawing desk =
      framed(rectangle(patternSize).fill(yellow.lighter(0.55F)) + paper + icon("scissors", 110).at({212, 0}) +
             text("Fold,\ncut and\nopen!", 32).at({-212, 0}));
  // One wrong sheet changes the cut on the fold, the other the four side holes.
  stage(3, "Level59_3_Main-Object.png", "Level59_3_Answer-Object-%d.png", desk,
        {folded(opened(regularPolygon(4, 54), circle(19))), folded(paper),
         folded(opened(heart(104), rectangle({34, 34})))},
        "Half a heart on the fold opens into a whole one.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
