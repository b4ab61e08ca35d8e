// Level 25: six arrows. The top one has a socket in its tail, and the longest one just reaches into it.

#include "Classes/levels/drag/Level25Layout.h"
#include "art/kit/Kit.h"

namespace art {
namespace {

using namespace palette;
using namespace quillby::level25;

constexpr float height = 68;
constexpr float headLength = 44;
constexpr float border = 3;

/// Any longer, and the top arrow would reach the place where the others are judged.
constexpr float socketArrowLength = 122;
constexpr float socketDepth = 34;
constexpr float socketMouth = arrowPoints[0].x - socketArrowLength / 2;
constexpr float longest = 2 * (socketMouth + socketDepth + border - joinedPoint.x);

/// An arrow that points right. Its tail is notched `notch` deep, between feathers `feather` long.
Drawing toyArrow(float length, Colour colour, float notch, float feather) {
  const float tip = length / 2 - border;
  const float neck = tip - headLength;
  const float tail = -tip;
  const float half = height / 2 - border;
  const Path shaft = rectangleOver({tail + notch, -11, neck - tail - notch + 4, 22});
  Drawing stripes;
  for (float x = tail; x < neck; x += 30)
    stripes += line({x, -14}, {x + 14, 14}).stroke(colour.lighter(0.6F), 9);
  const Path feathers = polygon({{tail, half},
                                 {tail + feather - 18, half},
                                 {tail + feather, 0},
                                 {tail + feather - 18, -half},
                                 {tail, -half},
                                 {tail + notch, 0}},
                                2);
  const Path head = polygon({{neck, half + 2}, {tip + 3, 0}, {neck, -half - 2}}, 4);
  const Drawing body =
      shaft.fill(colour) + stripes.clipped(shaft) + feathers.fill(colour.darker(0.15F)) + head.fill(colour);
  return body.outlined(white, border).cropped(Rect::around({}, {length, height}));
}

Drawing plainArrow(float length, Colour colour) { return toyArrow(length, colour, 12, 56); }

Drawing socketArrow() {
  const float mouth = -socketArrowLength / 2 + 2;
  const Path socket = polygon({{mouth, 28}, {mouth + socketDepth, 0}, {mouth, -28}});
  return (socket.fill(ink.withAlpha(0.55F)) + toyArrow(socketArrowLength, yellow, socketDepth + 2, 56) +
          line({mouth, 26}, {mouth, -26}).stroke(white, {.width = 3, .dash = 6}))
      .cropped(Rect::around({}, {socketArrowLength, height}));
}

void draw(Sheet& sheet) {
  const std::vector<Drawing> arrows{
      socketArrow(),           plainArrow(250, pink),    plainArrow(380, green),
      plainArrow(190, purple), plainArrow(longest, red), plainArrow(310, orange)};
  sheet.pictures("level25_main_Arrow-%d.png", arrows);

  Drawing solved;
  for (int k = 1; k <= std::ssize(arrows); ++k)
    solved += arrows[k - 1].faded(k == 1 ? 1 : 0.35F).at(arrowPoints[k - 1]);
  solved += arrows[rightArrow - 1].at(joinedPoint);
  solved += arrow({470, 250}, {440, 545}, {.colour = white, .width = 14, .bend = 70, .dashed = true});
  sheet.hint(25, solved + icon("backhand-index-pointing-up", 110).at({530, 165}),
             "Drag the longest arrow up to the yellow one.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
