// Level 95: children stand in a hoop for each colour of marble that they have.

#include <array>
#include <cmath>

#include "art/kit/Kit.h"
#include "art/levels/NumberAnswers.h"

namespace art {
namespace {

constexpr Size hoopSize{400, 190};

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

constexpr Hoop red{"Red", palette::red, {-112, 44}, {-306, 74}, {-26, 44}};
constexpr Hoop green{"Green", palette::green.darker(0.15F), {112, 44}, {306, 74}, {30, 44}};
constexpr Hoop blue{"Blue", palette::blue, {0, -46}, {176, -92}, {62, -8}};

constexpr std::array children{Point{-240, 36}, Point{-186, 88}, Point{-118, 84}, Point{0, 82},
                              Point{136, 86},  Point{226, 48},  Point{-116, -8}, Point{0, 10},
                              Point{116, -8},  Point{-56, -94}, Point{46, -94}};
constexpr std::array faces{"girl-light", "boy-medium-dark", "child-medium-light", "girl-dark",
                           "boy-light",  "girl-medium",     "child-medium"};

bool counts(Point child) { return (red.holds(child) || green.holds(child)) && !blue.holds(child); }

Drawing marble(Colour colour) {
  return circle(24).fill(outwards(colour.lighter(0.35F), colour), palette::white, 3) +
         Path("M-17 -12 Q-2 -14 0 0 Q2 14 17 12").stroke(palette::white.withAlpha(0.55F), 5) +
         circle(4).fill(palette::white).at({-10, 11});
}

Drawing diagram() {
  Drawing drawing = card({790, 312}).at({0, -5});
  for (const Hoop& hoop : {red, green, blue})
    drawing += ellipse(hoopSize).fill(hoop.colour.withAlpha(0.16F)).at(hoop.centre);
  for (const Hoop& hoop : {red, green, blue}) {
    drawing +=
        ellipse(hoopSize).stroke(hoop.colour, 6).at(hoop.centre) + marble(hoop.colour).at(hoop.marbleAt);
    drawing += text(hoop.name, 28, hoop.colour.darker()).at(hoop.marbleAt + hoop.nameOffset);
  }
  for (std::size_t i = 0; i < children.size(); ++i)
    drawing += icon(faces[i % faces.size()], 50).at(children[i]);
  return drawing;
}

void draw(Sheet& sheet) {
  Drawing counted = diagram();
  int count = 0;
  for (const Point child : children) {
    if (counts(child))
      counted += disc(36, palette::yellow, text(std::to_string(++count), 26)).at(child + Point{24, 24});
  }
  sheet.picture("level95_Diagram.png", diagram().moved({16, -3}).around({}));
  // One fewer is not on offer: it would be right if "or" left out the child who has both.
  sheet.pictures("level95_Answer-Button-%d.png",
                 numberAnswers({count, count + 3, count - 2, count + 2}, {180, 120}));
  sheet.hint(95, counted, "6 children stand outside the blue hoop.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
