// Level 57: four sisters who share one brother, and four homes with a number of children on each.

#include "art/kit/Kit.h"

namespace art {
namespace {

using namespace palette;

// Draws four houses that carry the possible answers, and a hint that adds one brother to the
// sisters. The numbers on the houses are 5, 8, 4 and 6, all worked out from sisters, and the first
// is right. The hint spells out its four girls and its sum by hand, so a new count has to be
// entered there too.
constexpr int sisters = 4;

Drawing home(int number, Colour roof) {
  const Drawing bush = circle(19).fill(green.darker(0.1F)) + circle(14).at({20, -5}).fill(green);
  const Drawing window = rectangle({24, 26}, 3).fill(paleBlue, roof.darker(), 3);
  const Drawing door =
      rectangle({40, 66}, 6).fill(roof.darker(0.15F)).with(circle(3.5F).fill(yellow), {11, -2});
  // The parts go from back to front. The roof comes after the chimney and the wall, hiding the
  // chimney's foot and overlapping the wall by 10, and the bushes come last to cover the lower
  // corners.
  return ellipse({190, 28}).fill(shadow).at({0, -146}) +
         rectangle({24, 60}, 3).at({48, 118}).fill(roof.darker(0.35F)) +
         rectangleOver({-72, -148, 144, 220}, 4).fill(cream) + text(std::to_string(number), 104).at({0, -4}) +
         door.standingOn({0, -148}) + window.at({-46, -88}) + window.at({46, -88}) +
         polygon({{-92, 62}, {0, 156}, {92, 62}}, 8).fill(roof) +
         circle(15).at({0, 102}).fill(paleBlue, white, 5) + bush.at({-60, -134}) +
         bush.mirrored().at({60, -134});
}

void draw(Sheet& sheet) {
  sheet.picture("Level57_Answer-Button-1.png", home(sisters + 1, orange));
  sheet.picture("Level57_Answer-Button-2.png", home(2 * sisters, red));
  sheet.picture("Level57_Answer-Button-3.png", home(sisters, purple));
  sheet.picture("Level57_ANswer-Button-4.png", home(sisters + 2, pink));
  const Drawing girls =
      row({icon("girl-medium"), icon("girl-medium-dark"), icon("girl-medium"), icon("girl-medium-dark")}, 8);
  sheet.hint(57,
             column({card({660, 150}, row({girls, text("+", 60), icon("boy-medium")})),
                     outlinedText("4 + 1 = 5", 70, yellow)},
                    24),
             "They all have the same brother!");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
