// Level 62: three flip-flops for a left foot and one for a right foot. Their footprints tell which.

#include <utility>

#include "art/kit/Kit.h"

namespace art {
namespace {

/// The print of a right foot, with its big toe on the left.
Drawing footprint(Colour colour) {
  // The points go round the edge of the foot in order; swapping two of them would make the outline
  // cross itself.
  Drawing print = blob({{-38, 72},
                        {5, 76},
                        {44, 46},
                        {38, -20},
                        {28, -100},
                        {0, -124},
                        {-26, -100},
                        {-8, -30},
                        {-16, 16},
                        {-42, 38}})
                      .fill(colour);
  // The big toe is a separate ellipse at the left, and its side is what tells a right foot from a
  // left one.
  print += ellipse({36, 46}).fill(colour).at({-32, 110});
  // The other toes shrink and drop towards the right. The list takes its type from the first
  // entry, which is why only that one spells out the pair and the point.
  for (const auto& [at, radius] :
       {std::pair{Point{3, 111}, 12.0F}, {{25, 98}, 10.5F}, {{42, 82}, 9.0F}, {{54, 64}, 7.5F}}) {
    print += circle(radius).fill(colour).at(at);
  }
  return print;
}

Drawing rightFlipFlop(Colour colour) {
  const Path sole = blob({{-30, 152},
                          {28, 134},
                          {70, 70},
                          {60, -20},
                          {48, -110},
                          {0, -148},
                          {-46, -110},
                          {-38, -30},
                          {-62, 50},
                          {-64, 116}});
  const Path strap("M-29 -14 Q-44 40 -12 80 Q48 40 48 -18");
  // A darker copy 8 lower shows as the thickness of the sole. The print lies on the sole and the
  // strap over the print, with the star where the strap's two sides meet.
  return sole.moved({0, -8}).fill(colour.darker(0.45F)) + sole.fill(colour) +
         footprint(colour.lighter(0.65F)) + strap.stroke(colour.darker(0.6F), 13) +
         star(17, 6, 0.6F)
             .fill(palette::white, palette::white, 6)
             .with(circle(8).fill(palette::yellow))
             .at({-12, 74});
}

// Mirroring the finished right one keeps the two kinds alike in everything but side and colour.
Drawing leftFlipFlop(Colour colour) { return rightFlipFlop(colour).mirrored(); }

/// A pair of feet that says which is which, and that the question is about feet.
Drawing feet() {
  // Both columns get the same size, so the two prints stand level although their labels differ in
  // width.
  const Drawing right = footprint(palette::navy).scaled(0.25F);
  const Drawing pair = row({column({right.mirrored(), text("left", 24)}, 2).sized({70, 90}),
                            column({right, text("right", 24)}, 2).sized({70, 90})},
                           4);
  return rectangle({190, 106}, 14).fill(palette::sand).with(pair);
}

// The same pair of feet goes under each flip-flop, so it explains the question without giving away
// the answer.
Drawing answer(const Drawing& flipFlop) { return card({220, 470}, column({flipFlop, feet()}, 12)); }

void draw(Sheet& sheet) {
  const Drawing right = rightFlipFlop(palette::orange);
  // The second card is the right foot; the same drawing is ticked in the hint.
  sheet.pictures("level62_main_answer_%d.png",
                 {answer(leftFlipFlop(palette::teal)), answer(right), answer(leftFlipFlop(palette::pink)),
                  answer(leftFlipFlop(palette::purple))});
  sheet.hint(62,
             row({pictureCard({210, 340}, leftFlipFlop(palette::teal), "Left"),
                  ticked(pictureCard({210, 340}, right, "Right"))},
                 30),
             "A right foot has its big toe on the left.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
