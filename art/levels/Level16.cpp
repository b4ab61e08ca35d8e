// Level 16: the jumbled letters spell a country.

#include "art/kit/Kit.h"
#include "art/motifs/Anagram.h"

namespace art {
namespace {

// Draws five picture cards, each with a picture above the name of its kind, and a hint that pairs
// the unscrambled word with the ticked card. One card shows the map from `country`, and the others
// take icons. `draw` keeps the map card in a variable, so the answer and the hint show the same
// drawing.
Drawing answer(const Drawing& picture, std::string_view kind) {
  return pictureCard({250, 190}, picture, kind);
}

/// A folded map of several lands by the sea, with a flag planted in one.
Drawing country() {
  using namespace palette;
  // The two long edges zigzag in step, 114 apart at each corner: 52 to -62, then 62 to -52. That
  // makes the sheet look folded.
  const Path paper =
      polygon({{-96, 52}, {-32, 62}, {32, 52}, {96, 62}, {96, -52}, {32, -62}, {-32, -52}, {-96, -62}});
  const auto land = [](const char* border, Colour colour) {
    return Path(border).fill(colour.lighter(0.2F), brown.darker(), 2);
  };
  // Neighbouring lands repeat the same border points, such as -58 -4, -30 0 and -20 20 for orange
  // and green, so a moved point must move in each of them or a gap opens. The outer borders
  // overshoot the paper and are clipped below.
  const Drawing lands =
      land("M-60 70 L-68 40 L-56 28 L-72 12 L-58 -4 L-30 0 L-20 20 L-28 38 L-14 70 Z", orange) +
      land(
          "M-58 -4 L-62 -22 L-44 -28 L-40 -42 L-14 -36 L2 -46 L26 -38 L34 -16 L48 -4 L38 22 L10 30 L-20 20 "
          "L-30 0 Z",
          green) +
      land("M-14 70 L-28 38 L-20 20 L10 30 L38 22 L56 38 L50 70 Z", pink) +
      land("M50 70 L56 38 L38 22 L48 -4 L34 -16 L26 -38 L50 -30 L66 -42 L100 -28 V70 Z", yellow);
  // Shades x from -32 to 32, which is the strip between the two inner creases of `paper`.
  const Drawing fold = rectangle({64, 130}).fill(ink.withAlpha(0.08F));
  const Path cloth("M0 84 Q14 91 28 84 Q42 77 56 84 V48 Q42 41 28 48 Q14 55 0 48 Z");
  // The outline and the flag come after the clipping: the stroke keeps its full width, and the
  // flag can rise to about 88, above the paper's edge.
  return (paper.fill(paleBlue) + lands + fold).clipped(paper) + paper.stroke(sky, 4) +
         cloth.fill(purple, white, 2).with(heart(22).fill(white)) + line({0, -10}, {0, 88}).stroke(ink, 5);
}

void draw(Sheet& sheet) {
  const Drawing right = answer(country(), "Country");
  sheet.pictures("Level16_main_answer_%d.png",
                 {answer(icon("lion"), "Animal"), answer(icon("water-wave"), "Ocean"),
                  answer(icon("cityscape"), "City"), right, answer(icon("carrot"), "Vegetable")});
  sheet.hint(16, row({unscrambled("BEAWBIMZ", "ZIMBABWE"), ticked(right).scaled(0.8F)}, 8),
             "Zimbabwe is a country in Africa.");
}

// `draw` is hidden in the unnamed namespace, and this object is what passes it on.
const Registration registration{draw};

}  // namespace
}  // namespace art
