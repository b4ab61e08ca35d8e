// Level 95: children stand in a hoop for each colour of marble that they have.

#include <array>
#include <cmath>

#include "art/kit/Kit.h"
#include "art/motifs/Classmates.h"
#include "art/motifs/NumberAnswers.h"

namespace art {
namespace {

constexpr Size hoopSize{500, 196};

struct Hoop {
  std::string_view name;
  Colour colour;
  Point centre;
  Point marbleAt;
  Point nameOffset;

  bool holds(Point point) const {
    const Point offset = point - centre;
    return std::hypot(2 * offset.x / hoopSize.width, 2 * offset.y / hoopSize.height) < 1;
  }
};

constexpr Hoop red{"Red", palette::red, {-140, 46}, {-370, 86}, {-36, 38}};
constexpr Hoop green{"Green", palette::green.darker(0.15F), {140, 46}, {370, 86}, {30, 42}};
constexpr Hoop blue{"Blue", palette::blue, {0, -46}, {214, -98}, {66, -8}};

constexpr std::array children{Point{-312, 36}, Point{-236, 82}, Point{-150, 92},  Point{0, 88},
                              Point{176, 90},  Point{284, 46},  Point{-146, -10}, Point{0, 8},
                              Point{146, -10}, Point{-56, -94}, Point{56, -94}};

bool counts(Point child) { return (red.holds(child) || green.holds(child)) && !blue.holds(child); }

Drawing marble(Colour colour) {
  return circle(24).fill(outwards(colour.lighter(0.35F), colour), palette::white, 3) +
         Path("M-17 -12 Q-2 -14 0 0 Q2 14 17 12").stroke(palette::white.withAlpha(0.55F), 5) +
         circle(4).fill(palette::white).at({-10, 11});
}

/// The floor inside the hoops is plain white, since tints would mix to mud where they cross.
Drawing hoops() {
  Drawing drawing = card({910, 316}).at({0, -4});
  for (const Hoop& hoop : {red, green, blue})
    drawing += ellipse(hoopSize).fill(palette::white).at(hoop.centre);
  for (const Hoop& hoop : {red, green, blue}) {
    drawing +=
        ellipse(hoopSize).stroke(hoop.colour, 8).at(hoop.centre) + marble(hoop.colour).at(hoop.marbleAt);
    drawing += text(hoop.name, 30, hoop.colour.darker()).at(hoop.marbleAt + hoop.nameOffset);
  }
  return drawing;
}

void draw(Sheet& sheet) {
  Drawing diagram = hoops();
  Drawing counted = hoops();
  int count = 0;
  for (std::size_t i = 0; i < children.size(); ++i) {
    const Drawing child = classmate(i).scaled(0.9F).moved(children[i]);
    diagram += child;
    if (counts(children[i])) {
      counted +=
          child +
          disc(38, palette::yellow, text(std::to_string(++count), 30)).at(children[i] + Point{22, -42});
    } else {
      counted += child.faded(0.3F);
    }
  }
  sheet.picture("level95_Diagram.png", diagram.moved({16, -6}).around({}));
  // One fewer is not on offer: it would be right if "or" left out the child who has both.
  sheet.pictures("level95_Answer-Button-%d.png",
                 numberAnswers({count, count + 3, count - 2, count + 2}, {180, 112}));
  sheet.hint(95, counted, "6 children stand outside the blue hoop.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
