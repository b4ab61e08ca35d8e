// The screen that ends every fifth level, drawn in screen coordinates. The boy stands at (622, 71).

#include "art/kit/Kit.h"
#include "art/shell/Controls.h"
#include "art/shell/Scenery.h"

namespace art {
namespace {

using namespace palette;

constexpr float buttonSize = 116;
constexpr Colour partyColours[] = {yellow, pink, green, orange, paleBlue};

Drawing confetti() {
  constexpr Point places[] = {{60, 585},  {130, 600}, {215, 590}, {340, 603}, {440, 580},
                              {505, 560}, {560, 595}, {650, 565}, {730, 595}, {790, 558},
                              {850, 590}, {915, 562}, {975, 600}};
  Drawing all;
  for (int i = 0; const Point place : places) {
    // Shapes repeat every 3 pieces and colours every 5, so a pairing would recur only after 15,
    // and the 13 pieces all differ. Piece 4, counted from 0, is a pale blue rectangle turned by
    // 188 degrees.
    const Path piece = i % 3 == 0 ? star(15) : i % 3 == 1 ? rectangle({20, 10}, 3) : circle(7);
    all +=
        piece.rotated(47 * static_cast<float>(i)).at(place).fill(partyColours[i % std::size(partyColours)]);
    ++i;
  }
  return all;
}

Drawing balloon(Point place, Point hand, Colour colour) {
  const Point knot = place - Point{0, 56};
  // The control point lies straight below the knot, so the string leaves it upright and then bends
  // towards the hand.
  const Drawing string =
      Path().moveTo(knot).quadTo({knot.x, (knot.y + hand.y) / 2}, hand).stroke(white.withAlpha(0.8F), 2);
  return string + regularPolygon(3, 10, 3).at(knot).fill(colour.darker()) +
         ellipse({88, 106}).at(place).fill(downwards(colour.lighter(0.25F), colour)) +
         arc(32, -65, -25).moved(place + Point{0, 8}).stroke(white.withAlpha(0.6F), 6);
}

/// Two balloons, at one side of the screen.
Drawing balloons(float x, Colour back, Colour front) {
  constexpr Point tie{0, -150};
  return (balloon({-14, 44}, tie, back) + balloon({14, -24}, tie, front)).scaled(0.8F).at({x, 655});
}

Drawing congratulation() {
  const Drawing words =
      text("Congratulations!",
           {.size = 68, .colour = white, .outline = orange.darker(0.5F), .weight = Weight::bold});
  // The balloons stand at -36 and 1060, outside the 1024 wide screen but within the wider
  // backdrop.
  return confetti() + balloons(-36, green, pink) + balloons(1060, yellow, purple) +
         ribbon({590, 104}, orange, words).at({512, 684});
}

Drawing hintAward() {
  const Drawing pointer = polygon({{-24, -38}, {24, -38}, {0, -70}}, 5).fill(cream);
  // The dark silhouette goes under the card and the cream pointer over it, so that the card's
  // lower edge opens into the pointer. The frame is centred on the card, not on card and pointer
  // together.
  return (pointer.moved({0, -5}).silhouette(edge) +
          card({350, 96}, text("You got a hint!", 44, purple.darker())) + pointer.moved({0, 1}))
      .around({});
}

/// The bag stands on the grass, and the new hint rises out of it.
Drawing bagWithHint() {
  constexpr Point bulb{253, 366};
  const Drawing plusOne = disc(58, green, text("+1", 32, white)).at(bulb + Point{66, -26});
  // The layers go from back to front: the rays, the shadow, the bag, then the bulb in front of the
  // bag, with its plus one on top.
  return rays(150, 12, yellow.lighter().withAlpha(0.9F)).at(bulb) +
         ellipse({210, 24}).at({253, 54}).fill(shadow) + schoolBag().standingOn({253, 52}) +
         icon("light-bulb", 112).outlined().at(bulb) + plusOne;
}

void draw(Sheet& sheet) {
  const Drawing onwards = Path("M-21 0 H18 M3 18 L21 0 L3 -18").stroke(white, 11);
  sheet.picture("Fb_Congratulation-text.png", congratulation().around({525, 679}));
  sheet.picture("Fb_Home-Button.png", homeButton(buttonSize));
  sheet.picture("Fb_Next-Button.png", roundButton(buttonSize, green, onwards));
  sheet.picture("Fb_Beg.png", bagWithHint().around({253, 292}));
  sheet.picture("YouGotHint.png", hintAward());
}

// draw is local to this file, so this object is its only way out.
const Registration registration{draw};

}  // namespace
}  // namespace art
