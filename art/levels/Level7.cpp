// Level 7: a car packed for the holidays. Each wrong shadow is that of a car with one thing changed.

#include "art/kit/Kit.h"

namespace art {
namespace {

using namespace palette;

// Builds one car out of optional parts and shows it twice over, in colour on a road and as
// silhouettes on cards. The flags pass through `shadowCard` to `car`, which drops or swaps the
// part concerned, so all the pictures share one outline. The defaults describe the full car, which
// makes `car({})` in the scene and `shadowCard({})` the matching pair. Each wrong card turns off a
// single flag.
struct Extras {
  bool spareWheel = true;
  bool flag = true;
  bool ballOnTop = true;  ///< Otherwise a second case.
};

Drawing suitcase(Size size, Colour colour) {
  const Drawing strap = rectangle({7, size.height}).fill(colour.darker(0.35F));
  return rectangle(size, 7).fill(colour).with(strap, {-size.width / 4, 0}).with(strap, {size.width / 4, 0});
}

Drawing beachBall() {
  Drawing ball = circle(23).fill(white);
  // Each 60 degree wedge is followed by an equal gap, so the white disc shows through as the other
  // three stripes.
  for (const float angle : {0.0F, 120.0F, 240.0F}) ball += sector(23, angle, angle + 60).fill(purple);
  return ball;
}

Drawing car(Extras extras) {
  const Drawing wheel = circle(30).fill(ink) + circle(16).fill(white) + circle(6).fill(grey);
  // The same blank area lies under the car whatever its extras, so a missing part does not alter
  // the space that the drawing takes up. It spans -181 to 169 across, and the spare wheel reaches
  // -175.
  Drawing all = blank({350, 230}).at({-6, 84});
  if (extras.spareWheel)
    all += rectangle({34, 62}, 13).at({-158, 52}).fill(ink) + rectangle({20, 16}).at({-138, 52}).fill(grey);
  if (extras.flag)
    all += line({112, 60}, {112, 160}).stroke(ink, 5) +
           polygon({{112, 163}, {164, 143}, {112, 123}}, 3).fill(yellow);
  all += Path("M-96 116 V130 M4 116 V130 M-112 130 H22").stroke(ink, 6) +
         suitcase({112, 30}, orange).standingOn({-46, 132});
  // The case below stands at 132 and is 30 high, so its top is at 162. Standing this at 160 sinks
  // it by 2, which leaves no gap in the silhouette.
  all += (extras.ballOnTop ? beachBall().scaled(0.85F) : suitcase({70, 32}, teal)).standingOn({-46, 160});
  all += Path("M-136 6 V92 Q-136 118 -110 118 H22 Q38 118 46 104 L68 68 H122 Q150 66 150 38 V6 Z").fill(red);
  all += Path("M-120 70 V90 Q-120 104 -106 104 H-52 V70 Z M-38 70 V104 H20 Q28 104 32 96 L48 70 Z")
             .fill(paleBlue);
  all += rectangle({286, 9}).at({7, 46}).fill(cream) + ellipse({14, 22}).at({143, 44}).fill(yellow) +
         rectangle({304, 16}, 8).at({7, 8}).fill(grey);
  return all + wheel.at({-78, 0}) + wheel.at({90, 0});
}

Drawing shadowCard(Extras extras) { return card({228, 154}, car(extras).silhouette()); }

Drawing onTheRoad() {
  const Path view = rectangle({420, 320}, 24);
  const Drawing scene =
      view.fill(downwards(paleBlue, cream)) +
      Path("M-210 -110 V-20 Q-110 30 0 -24 Q110 -60 210 -10 V-110 Z").fill(green.lighter(0.35F)) +
      rectangle({420, 76}).at({0, -125}).fill(grey.lighter()) +
      line({-200, -136}, {210, -136}).stroke(white, Pen{.width = 5, .dash = 30});
  // Clipping has to come last: the road reaches 3 below the view's edge at -160, and the frame's
  // stroke straddles that edge.
  return (scene + car({}).standingOn({0, -112}) + view.stroke(cream, 12)).clipped(view);
}

void draw(Sheet& sheet) {
  sheet.picture("Level7_Car_Main-Image.png", onTheRoad().at({0, -21}).around({}));
  // The second card is the full car, hence the right answer.
  sheet.pictures("Level7_Shadow-%d.png",
                 {shadowCard({.spareWheel = false}).at({-6, 0}).around({}), shadowCard({}),
                  shadowCard({.ballOnTop = false}), shadowCard({.flag = false})});
  sheet.hint(7, row({onTheRoad().scaled(0.7F), ticked(shadowCard({}))}, 24),
             "Find the ball, flag and spare wheel.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
