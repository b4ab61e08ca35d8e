/*
 * Builds round buttons from layers on a template 100 across and scales the whole once at the end.
 * The named buttons only choose a colour and a white sign.
 */
#include "art/shell/Controls.h"

#include "art/kit/Kit.h"

namespace art {

using namespace palette;

Drawing roundButton(float diameter, Colour colour, const Drawing& sign) {
  const Drawing rim = circle(47).at({0, -3}).fill(shadow) + circle(47).fill(white);
  const Drawing face = circle(43).fill(colour.darker()) +
                       ellipse({84, 81}).at({0, 2.5F}).fill(downwards(colour.lighter(0.22F), colour));
  const Drawing glint = arc(35, -62, -28).stroke(white.withAlpha(0.55F), 4);
  const Drawing raised = sign.silhouette(colour.darker(0.3F)).moved({0, -1}) + sign.moved({0, 1.5F});
  // The rim's shadow reaches down to -50, just inside the frame of 100, and a diameter of 88
  // scales everything by 0.88.
  return (rim + face + glint + raised).around({}).sized({100, 100}).scaled(diameter / 100);
}

Drawing homeButton(float diameter) {
  const Path house("M0 25 L25 2 H17 V-19 H7 V-4 H-7 V-19 H-17 V2 H-25 Z");
  return roundButton(diameter, orange, house.fill(white, white, 4));
}

Drawing playButton(float diameter) {
  return roundButton(diameter, green, polygon({{-15, 27}, {30, 0}, {-15, -27}}, 9).fill(white));
}

Drawing soundButton(float diameter, bool on) {
  const Drawing speaker = Path("M-24 8 H-14 L-1 19 V-19 L-14 -8 H-24 Z").fill(white, white, 4);
  // Angles run clockwise from the top, so both waves are centred on 90, to the right of the
  // speaker.
  const Path state = on ? arc(13, 55, 125) + arc(25, 48, 132) : Path("M11 8 L27 -8 M11 -8 L27 8");
  return roundButton(diameter, on ? purple : grey.darker(0.1F), speaker + state.stroke(white, 5));
}

}  // namespace art
