// Level 76: RING - R + K = KING.

#include "art/kit/Kit.h"
#include "art/shell/Scenery.h"

namespace art {
namespace {

// Draws a ring as the question and four named pictures of one size as the answers. `framed` gives
// every answer the same window and caption, so only the picture, name and colour differ. The
// question shows the ring without its name, which appears in the hint beside the ticked answer.
// That answer is the same drawing as the third button, so the two cannot drift apart.
constexpr Size answerSize{210, 220};

Drawing king() {
  const Drawing robe = Path("M-66 -84 Q-62 -28 0 -28 Q62 -28 66 -84 Z").fill(palette::red);
  // The ellipse is 96 wide and the face 82, so 7 of it sticks out on each side as ears.
  const Drawing head =
      ellipse({96, 24}).fill(rgb(0xF2B48A)).at({0, 6}) + circle(41).fill(rgb(0xFFD0A8)).at({0, 8});
  const Drawing beard =
      Path("M-41 6 Q-30 -10 0 -6 Q30 -10 41 6 Q46 -46 0 -68 Q-46 -46 -41 6 Z").fill(palette::brown);
  const Drawing eye = ellipse({8, 11}).fill(palette::ink);
  const Drawing face = eye.at({-16, 14}) + eye.at({16, 14}) + circle(7).fill(rgb(0xF29B7A)).at({0, -1}) +
                       Path("M-13 -18 Q0 -36 13 -18 Z").fill(palette::white);
  // The head's top is at 49, so a crown standing at 28 is pulled down over the forehead. It has to
  // be added after the head.
  return robe + head + beard + face + icon("crown", 90).standingOn({0, 28});
}

/// A gold ring that sparkles on a cushion.
Drawing ring() {
  const Drawing cushion = Path("M-58 -34 Q0 -20 58 -34 Q84 -52 70 -74 Q0 -92 -70 -74 Q-84 -52 -58 -34 Z")
                              .fill(downwards(palette::red.lighter(0.2F), palette::red.darker()));
  const Drawing gem = polygon({{-16, 72}, {16, 72}, {28, 56}, {0, 28}, {-28, 56}}, 2).fill(rgb(0x6FD8FF)) +
                      Path("M-27 56 H27 M-8 71 L-11 56 L0 30 L11 56 L8 71").stroke(palette::white, 2);
  // The yellow band is thinner than the orange one and 1 higher, which leaves an orange edge
  // inside and outside it. The gem follows because its point, at 28, overlaps the top of the band.
  return cushion + circle(40).at({0, -10}).stroke(palette::orange, 15) +
         circle(41).at({0, -9}).stroke(palette::yellow, 9) + gem + sparkle(14, palette::white).at({52, 58}) +
         sparkle(9, palette::white).at({-52, 44});
}

/// A picture in a coloured window, with its name below.
Drawing framed(const Drawing& picture, std::string_view name, Colour ground) {
  const Drawing window =
      rectangle({186, 146}, 14).fill(outwards(ground.lighter(0.75F), ground.lighter(0.4F)));
  // The window, 146 high and raised by 25, ends at -48 and leaves the foot of the card to the
  // name.
  return card(answerSize)
      .with(window.with(picture.fitted({160, 130})), {0, 25})
      .with(text(name, 36), {0, -72});
}

void draw(Sheet& sheet) {
  const Drawing right = framed(king(), "King", palette::purple);
  sheet.picture("level76_Ring.png", tile({200, 200}, palette::navy, ring()));
  // Three of the names start with K, so the first letter alone does not give the answer away.
  sheet.pictures("level76_Answer-Button_main-%d.png",
                 {framed(icon("kite"), "Kite", palette::sky), framed(icon("bell"), "Bell", palette::pink),
                  right, framed(icon("key"), "Key", palette::teal)});
  sheet.hint(76, row({framed(ring(), "Ring", palette::sky), arrow({}, {90, 0}), ticked(right)}, 24),
             "RING - R + K = KING");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
