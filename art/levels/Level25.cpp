// Level 25: six arrows. The top one has a socket in its tail, and the longest one just reaches into it.

#include "Classes/levels/drag/Level25Layout.h"
#include "art/kit/Kit.h"

namespace art {
namespace {

using namespace palette;
using namespace quillby::level25;

constexpr float height = 70;
constexpr float border = 3;
constexpr Size head{38, 56};
constexpr float shaftHeight = 30;

/// Any longer, and a wobbly tap near its tail would carry the top arrow to where the others are judged.
constexpr float socketArrowLength = 122;
/// Where the tip of a joined arrow lies, from the middle of the top one.
constexpr float socketFloor = -6;
constexpr float longest = 2 * (arrowPoints[0].x + socketFloor + border - joinedPoint.x);

/// An arrow that points right, from `tail` to `tip`.
Path arrowShape(float tail, float tip) {
  const float neck = tip - head.width;
  return polygon({{tail, shaftHeight / 2},
                  {neck, shaftHeight / 2},
                  {neck, head.height / 2},
                  {tip, 0},
                  {neck, -head.height / 2},
                  {neck, -shaftHeight / 2},
                  {tail, -shaftHeight / 2}},
                 3);
}

Drawing painted(const Path& shape, Colour colour) {
  return shape.fill(downwards(colour.lighter(0.25F), colour.darker(0.12F)));
}

Drawing plainArrow(float length, Colour colour) {
  const float tip = length / 2 - border;
  const float tail = -tip;
  const Path feathers = polygon(
      {{tail, 28}, {tail + 34, 28}, {tail + 54, 0}, {tail + 34, -28}, {tail, -28}, {tail + 16, 0}}, 3);
  const Drawing body = painted(arrowShape(tail + 20, tip), colour) + painted(feathers, colour.darker(0.2F));
  return blank({length, height}).with(body.outlined(white, border));
}

/// A whole little arrow, and in the notch of its tail a dashed place for the head of another.
Drawing socketArrow() {
  const float tip = socketArrowLength / 2 - border;
  const Path feathers = polygon({{-30, 30}, {-2, 30}, {16, 0}, {-2, -30}, {-30, -30}, {socketFloor, 0}}, 3);
  const Drawing body = painted(arrowShape(0, tip), yellow) + painted(feathers, yellow.darker(0.12F));
  const Path socket =
      polygon({{-tip, 13}, {-42, 13}, {-42, 30}, {-12, 0}, {-42, -30}, {-42, -13}, {-tip, -13}}, 2);
  const Drawing all = body.outlined(white, border) + socket.fill(ink) +
                      socket.stroke(white, {.width = 3, .dash = 7, .gap = 4});
  return all.cropped(Rect::around({}, {socketArrowLength, height}));
}

void draw(Sheet& sheet) {
  const std::vector<Drawing> arrows{
      socketArrow(),           plainArrow(270, rgb(0xFF5FA2)), plainArrow(400, green.darker(0.12F)),
      plainArrow(210, purple), plainArrow(longest, red),       plainArrow(330, rgb(0xFA8A1E))};
  sheet.pictures("level25_main_Arrow-%d.png", arrows);
  sheet.picture("level25_Advice.png",
                adviceCard({300, 140}, "Drag one arrow\ninto the tail of\nthe yellow one", 27));

  Drawing solved;
  for (int k = 1; k <= std::ssize(arrows); ++k)
    solved += arrows[k - 1].faded(k == 1 ? 1 : 0.35F).at(arrowPoints[k - 1]);
  solved += arrows[rightArrow - 1].at(joinedPoint);
  const Point grip = arrowPoints[rightArrow - 1];
  solved += arrow(grip + Point{-20, 20}, joinedPoint - Point{0, 14},
                  {.colour = white, .width = 14, .bend = 70, .dashed = true});
  sheet.hint(25, solved + icon("backhand-index-pointing-up", 110).at(grip + Point{12, -50}),
             "Plug the longest, red arrow into the yellow.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
