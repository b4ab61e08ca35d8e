// Level 88: a steam train takes its animals under a rainbow, in six pieces.

#include "Classes/levels/drag/Level88Layout.h"
#include "art/levels/scenes/Props.h"
#include "art/shell/Scenery.h"

namespace art {
namespace {

using namespace palette;
using namespace props;
using namespace quillby::level88;

// The edges of the columns, from left to right. Four edges bound three columns.
constexpr std::array<float, 4> cutsX{118, 376, 643, 904};
// The edges of the rows, from the top down, since y grows upwards. `view` and `partOf` both rely
// on this falling order to get positive heights.
constexpr std::array<float, 3> cutsY{632, 468, 300};
constexpr Rect view{cutsX.front(), cutsY.back(), cutsX.back() - cutsX.front(), cutsY.front() - cutsY.back()};
// The top of the rail. Each wheel is centred at `railY` plus its own radius, so wheels of any size
// touch the track.
constexpr float railY = 322;
constexpr Colour glass = rgb(0xD6F1FF);

Drawing clearSky() { return slab(view, downwards(rgb(0x7CCBFA), rgb(0xE4F7FF))); }

// The sleepers are painted before the rail, which covers their upper edge. The rail slab starts 5
// below `railY` and is 5 thick, so its top is exactly where the wheels stand.
Drawing hillsAndTrack() {
  return shape("M118 300 V440 Q240 480 380 436 Q500 410 640 430 Q800 470 904 436 V300 Z",
               downwards(rgb(0xBDE9A0), green.lighter())) +
         slab({view.x, view.y, view.width, 20}, edge) +
         lined(rectangle({18, 9}, 2).fill(brown), {view.x, railY - 9}, {view.maxX(), railY - 9}, 24) +
         slab({view.x, railY - 5, view.width, 5}, ink.lighter(0.25F));
}

Drawing rainbow() {
  Drawing drawing;
  float radius = 204;
  for (const Colour band : {red, orange, yellow, green, blue, purple}) {
    // Each band is 13 wide but the radius shrinks by only 12, so neighbours overlap by 1 and no
    // sky shows between them. Red is outermost at 204, and purple is innermost at 144.
    drawing += arc(radius, -90, 90).moved({650, 404}).stroke(band.lighter(0.15F), 13);
    radius -= 12;
  }
  return drawing;
}

// The rim's stroke is 4 wide on a circle of `radius - 2`, so its outer edge falls exactly on
// `radius`. Placing a wheel by its radius depends on this.
Drawing wheel(float radius, Colour colour) {
  Drawing drawing = circle(radius - 2).fill(colour, ink, 4);
  for (const float angle : {0.0F, 60.0F, 120.0F}) {
    // Each line is a full diameter, so three angles make six spokes.
    drawing += line(polar(radius - 5, angle), polar(radius - 5, angle + 180)).stroke(white, 2);
  }
  return drawing + circle(3.5F).fill(ink);
}

// Drawn in the picture's own coordinates, not round the origin, with the funnel at the left and
// the cab at the right. `scene` enlarges it afterwards.
Drawing locomotive() {
  return polygon({{176, 390}, {168, 432}, {200, 432}, {192, 390}}, 2).fill(ink) +
         slab({165, 426, 38, 9}, yellow, 4) + circle(13).fill(yellow).at({226, 397}) +
         circle(8).fill(yellow).at({153, 375}) + slab({154, 348, 120, 50}, red, 20) +
         slab({200, 348, 6, 50}, yellow) + slab({244, 348, 6, 50}, yellow) +
         slab({258, 346, 70, 88}, blue, 5) + slab({250, 430, 86, 11}, ink, 5) +
         rectangle({48, 42}, 7).fill(glass).with(icon("bear", 38)).at({293, 403}) +
         slab({150, 338, 182, 12}, ink, 4) + polygon({{156, 348}, {134, 325}, {164, 325}}, 2).fill(yellow) +
         wheel(15, orange).at({184, railY + 15}) + wheel(15, orange).at({222, railY + 15}) +
         wheel(25, red).at({290, railY + 25});
}

/// An open carriage that starts at `left`, coupled to whatever is before it.
Drawing carriage(float left, float length, Colour colour, const Drawing& riders) {
  // The riders come before the body, which hides their feet: they stand at 388, and the side and
  // its rim reach up to 398. The coupling sticks out 26 to the left and tucks 4 under the
  // carriage.
  return slab({left - 26, 346, 30, 8}, ink) + riders.standingOn({left + length / 2, 388}) +
         slab({left, 342, length, 52}, colour, 10) +
         slab({left - 4, 386, length + 8, 12}, colour.darker(), 5) +
         star(16).fill(white).at({left + length / 2, 364}) +
         copies(wheel(21, colour.darker()), {{left + 40, railY + 21}, {left + length - 40, railY + 21}});
}

Drawing scene() {
  const auto rider = [](std::string_view name) { return icon(name, 78).outlined(white, 2); };
  const Drawing steam = cloud(54).at({206, 492}) + cloud(84).at({278, 530}) + cloud(124).at({376, 574});
  return (clearSky() + rainbow() + hillsAndTrack() + icon("sun-with-face", 100).at({180, 572}) + steam +
          icon("balloon", 84).at({862, 574}) +
          locomotive().transformed(Transform::scaling(1.2F, 1.2F, {134, railY})) +
          carriage(396, 274, yellow, row({rider("lion"), rider("frog")}, 20)) +
          carriage(696, 180, purple, rider("panda")))
      .cropped(view);
}

// Cells count from 0 along the top row, then along the bottom one. Cell 4 is column 1, row 1,
// which gives x 376, y 300, width 267 and height 168. Only 0 to 5 are valid, as any other cell
// reads past the edges.
Rect partOf(int cell) {
  const int column = cell % 3;
  const int row = cell / 3;
  return {cutsX[column], cutsY[row + 1], cutsX[column + 1] - cutsX[column], cutsY[row] - cutsY[row + 1]};
}

void draw(Sheet& sheet) {
  const Drawing picture = scene();
  const Drawing frame = rectangleOver(grown(view, 11), 12).moved({0, -4}).fill(orange.darker(0.35F)) +
                        rectangleOver(grown(view, 11), 12).fill(orange);
  // The empty board shows a faded sky, hills and track but no train or rainbow, so it gives the
  // setting without the solution.
  Drawing empty = frame + slab(view, white) + (clearSky() + hillsAndTrack()).cropped(view).faded(0.45F);
  Drawing seams;
  // One pass fills the board's outlines, the hint's seams and both sizes of each piece, so all of
  // them share the same cuts. `cells` may not hold more than the six parts that `partOf` knows.
  for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
    const Rect part = partOf(i);
    empty += rectangleOver(grown(part, -6), 12).dashed(sky);
    seams += rectangleOver(part).stroke(white, 5);
    // Each piece is cut from the one finished picture, so details that cross an edge meet again
    // when the pieces are joined.
    sheet.pictures("L88_U%d.png", {picture.cutOut(rectangleOver(part)).around(cells[i].at)}, i + 1);
    // The copy fits within 111 by 72 on a card of 115 by 76, which leaves at least 2 of white all
    // round.
    const Drawing small = picture.cropped(part).fitted({111, 72});
    sheet.pictures("L88_p%d.png", {rectangle({115, 76}, 3).fill(white).with(small)}, i + 1);
  }

  sheet.picture("L88_Picture-Frame.png", empty.around(boardAt));
  sheet.hint(88, frame + picture + seams, "The engine pulls the train from the left.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
