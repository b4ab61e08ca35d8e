// The pause, failure and hint overlays. Each pop-up is drawn in screen coordinates, round its buttons.

#include "art/kit/Kit.h"
#include "art/shell/Controls.h"
#include "art/shell/Scenery.h"

namespace art {
namespace {

using namespace palette;

constexpr float buttonSize = 124;

/// A card with a ribbon across its top edge.
Drawing popUp(Rect place, std::string_view heading, Colour colour) {
  const Drawing words = text(heading, {.size = 54, .colour = white, .outline = colour.darker(0.4F)});
  const Drawing stitches = rectangleOver(grown(place, -16), 18).moved({0, 4}).dashed(edge, 2.5F);
  // The stitches are already in screen coordinates, while the card has to be moved to its place.
  // The ribbon's middle lies 4 below the top edge: the pause pop-up ends at 180 + 400 = 580, so
  // its ribbon is at 576.
  return card(place.size()).at(place.centre()) + stitches +
         ribbon({320, 80}, colour, words).at({place.centre().x, place.maxY() - 4});
}

// A button of 124 reaches 62 below its middle, so the caption's middle lies 16 under its edge.
Drawing caption(std::string_view words, Point button) { return text(words, 26).at(button - Point{0, 78}); }

// The points are the middles of the buttons, which are pictures of their own. Only the captions
// are painted here, so they have to be changed along with the buttons' places.
Drawing pausePopUp() {
  return popUp({267, 180, 480, 400}, "Paused", blue) + caption("Home", {512, 450}) +
         caption("Sound", {400, 320}) + caption("Play", {610, 320});
}

/// It follows a wrong answer and the time-out alike, so it blames neither.
Drawing failurePopUp() {
  constexpr Point chick{505, 464};
  Drawing all = popUp({245, 84, 520, 552}, "Nice try!", purple);
  all += circle(96).at(chick).fill(paleBlue) +
         repaintedIcon("hatching-chick", 140, {{rgb(0xD3D3D3), white}}).at(chick);
  all += sparkle(20, yellow).at(chick + Point{-146, 44}) + sparkle(12, orange).at(chick + Point{-130, -40}) +
         sparkle(14, pink).at(chick + Point{138, 58}) + sparkle(20, yellow).at(chick + Point{148, -26});
  all += text("You can do it. Have another go!", 29).at({505, 322});
  return all + caption("Home", {400, 210}) + caption("Try again", {610, 210});
}

Drawing restartSign() {
  // The arc runs clockwise from 68 degrees round to the top, which leaves a gap for the head,
  // pointing on to the right. The final turn of 8 tilts arc and head together.
  const Drawing head = polygon({{0, 15}, {19, 0}, {0, -15}}, 3).moved({-3, 20}).fill(white);
  return (arc(20, 68, 360).stroke(white, 9) + head).transformed(Transform::turning(8, {})).moved({0, -2});
}

Drawing shareSign() {
  // The left dot stands second, so that one line through the three in order makes both arms.
  const std::vector<Point> dots{{13, 17}, {-17, 0}, {13, -17}};
  Drawing sign = polyline(dots).stroke(white, 5);
  for (const Point dot : dots) sign += circle(9).at(dot).fill(white);
  return sign;
}

void draw(Sheet& sheet) {
  sheet.picture("Pause_black-bg.png", rectangle({1024, 768}).fill(rgb(0x101830).withAlpha(0.72F)));

  // The card's own middle is 507, 380, so it sits 5 to the left of and 4 below the picture's
  // middle, which is that of the 1024 x 768 screen.
  sheet.picture("Pause_popup.png", pausePopUp().around({512, 384}));
  sheet.picture("Pause_home.png", homeButton(buttonSize));
  sheet.picture("Pause_share.png", roundButton(buttonSize, blue, shareSign()));
  sheet.picture("Pause_soundon.png", soundButton(buttonSize, true));
  sheet.picture("Pause_soundof.png", soundButton(buttonSize, false));
  sheet.picture("Pause_resume.png", playButton(buttonSize));

  sheet.picture("FailedText.png", failurePopUp().around({510, 450}));
  sheet.picture("Failed_Home-Button.png", homeButton(buttonSize));
  sheet.picture("Failed_Restart-Button.png", roundButton(buttonSize, green, restartSign()));

  sheet.picture(
      "Help_CloseButton.png",
      roundButton(100, red.lighter(0.1F), Path("M-15 -15 L15 15 M-15 15 L15 -15").stroke(white, 11)));
}

const Registration registration{draw};

}  // namespace
}  // namespace art
