// Level 79: a big wheel whose numbers go up by 1, then 2, then 3 and so on.

#include <array>

#include "art/kit/Kit.h"
#include "art/motifs/Hop.h"
#include "art/motifs/NumberAnswers.h"
#include "art/shell/Scenery.h"

namespace art {
namespace {

// Draws a wheel of seven cabins with one number left out, a question badge, four answer buttons
// and a hint that sets the cabins in a row. The wheel, the hint and the right answer take their
// numbers from numberOf(), so they agree with one another. The constant missing picks both the
// blank cabin and the right answer, and the wheel is built round hub.
constexpr Point hub{501, 349};
constexpr float radius = 176;
constexpr int cabins = 7;
constexpr int missing = 4;
// Indexed by cabin, so it needs at least as many entries as cabins.
constexpr std::array colours{palette::red,    palette::orange, palette::green, palette::teal,
                             palette::yellow, palette::purple, palette::pink};

// Cabin 0 holds 1 and cabin n adds n: 1, 2, 4, 7, 11, 16, 22. One of cabin and cabin + 1 is even,
// so the halving is exact.
constexpr int numberOf(int cabin) { return 1 + cabin * (cabin + 1) / 2; }

/// Clockwise from the top, in cabins.
Point onWheel(float cabin, float distance = radius) { return hub + polar(distance, 360 * cabin / cabins); }

Drawing cabin(int index, bool numbered) {
  const Colour colour = colours[index];
  const Drawing roof = Path("M-52 34 Q0 78 52 34 Z").fill(colour.darker(0.25F));
  const Drawing window = rectangle({74, 62}, 14)
                             .fill(palette::white)
                             .with(numbered ? text(std::to_string(numberOf(index)), 52) : Drawing{});
  // Moved but not turned, so the numbers stay upright round the wheel.
  return (rectangle({94, 88}, 22).fill(colour) + roof + window).moved(onWheel(static_cast<float>(index)));
}

Drawing bigWheel() {
  const Colour steel = palette::sky;
  Drawing drawing = card({540, 520}).at(hub + Point{0, 2}) +
                    cloud(96, palette::paleBlue).at(hub + Point{-196, 210}) +
                    icon("sun", 72).at(hub + Point{208, 206});
  drawing += polyline({hub + Point{-24, -222}, hub, hub + Point{24, -222}}).stroke(palette::navy, 12);
  drawing += rectangle({500, 22}, 11).fill(palette::green).at(hub - Point{0, 226});
  drawing += icon("circus-tent", 76).standingOn(hub + Point{206, -218}) +
             icon("deciduous-tree", 76).standingOn(hub + Point{-210, -218});
  drawing += circle(radius).stroke(steel, 10).at(hub) + circle(100).stroke(steel.lighter(), 5).at(hub);
  // The cabin at missing gets an empty window; the badge is a picture of its own.
  for (int index = 0; index < cabins; ++index) {
    drawing +=
        line(hub, onWheel(static_cast<float>(index))).stroke(steel, 6) + cabin(index, index != missing);
  }
  return drawing + disc(64, palette::navy, star(20).fill(palette::yellow)).at(hub);
}

/// The cabins in a row, with what each adds to the one before.
Drawing steps() {
  constexpr float pitch = 116;
  Drawing drawing;
  for (int index = 0; index < cabins; ++index) {
    const float x = pitch * static_cast<float>(index);
    drawing += cabin(index, true).at({x, 0});
    // The first cabin has nothing before it. Hop 1 runs from x = 16 to x = 100, between cabins at
    // 0 and 116.
    if (index > 0) drawing += hop({x - pitch + 16, 66}, {x - 16, 66}, "+" + std::to_string(index));
  }
  return drawing + tickMark().at({pitch * missing, -92});
}

void draw(Sheet& sheet) {
  const int answer = numberOf(missing);
  sheet.picture("level79_Main-Puzzle.png", bigWheel().around(hub));
  sheet.picture("level79_Question-mark.png", questionBadge(60));
  // With the answer 11 these read 9, 14, 11 and 12.
  sheet.pictures("level79_Answer-Button-%d.png",
                 numberAnswers({answer - 2, answer + 3, answer, answer + 1}, {160, 160}));
  // The sum is fixed text and fits missing = 4 alone.
  sheet.hint(79, steps(), "Each step is one bigger: 7 + 4 = 11.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
