// Level 57: four sisters who share one brother, and four homes with a number of children on each.

#include "art/kit/Kit.h"

namespace art {
namespace {

using namespace palette;

constexpr int sisters = 4;

Drawing home(int number, Colour roof) {
  const Drawing bush = circle(19).fill(green.darker(0.1F)) + circle(14).at({20, -5}).fill(green);
  return rectangle({24, 60}, 3).at({48, 118}).fill(roof.darker(0.35F)) +
         card({144, 156}, text(std::to_string(number), 100)) +
         polygon({{-92, 62}, {0, 156}, {92, 62}}, 8).fill(roof) +
         circle(15).at({0, 102}).fill(paleBlue, white, 5) + bush.at({-60, -60}) +
         bush.mirrored().at({60, -60});
}

void draw(Sheet& sheet) {
  sheet.picture("Level57_Answer-Button-1.png", home(sisters + 1, orange));
  sheet.picture("Level57_Answer-Button-2.png", home(2 * sisters, red));
  sheet.picture("Level57_Answer-Button-3.png", home(sisters, purple));
  sheet.picture("Level57_ANswer-Button-4.png", home(sisters + 2, pink));
  const Drawing girls = row(
      {icon("girl-medium"), icon("girl-medium-light"), icon("girl-medium"), icon("girl-medium-light")}, 8);
  sheet.hint(57,
             column({card({660, 150}, row({girls, text("+", 60), icon("boy-medium")})),
                     outlinedText("4 + 1 = 5", 70, yellow)},
                    24),
             "They all have the same brother!");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
