// Level 46: four answers to a sum, chalked on easels by a class of animals.

#include "art/kit/Kit.h"

namespace art {
namespace {

using namespace palette;

constexpr int result = 8 - 3 + 15 * 0 + 2;

/// The pupil looks over the top, holding on with paws of the colour `fur`.
Drawing easel(int number, std::string_view pupil, Colour fur) {
  const Colour wood = orange.lighter(0.25F);
  const Drawing paw =
      ellipse({32, 26}).fill(fur, fur.darker(), 2) + Path("M-5 -11 v8 M5 -11 v8").stroke(fur.darker(0.4F), 2);
  const Drawing board =
      Path("M-44 0 L-66 -150 M44 0 L66 -150 M-60 -116 H60").stroke(wood.darker(), 13) +
      rectangle({172, 156}, 12).fill(rgb(0x1F6B52), wood, 11) + text(std::to_string(number), 100, white) +
      rectangle({30, 9}, 3).at({44, -68}).fill(pink) + rectangle({186, 14}, 6).at({0, -79}).fill(wood);
  return (icon(pupil, 124).standingOn({0, 74}) + board + paw.at({-58, 80}) + paw.at({58, 80})).around({});
}

/// One step of the working, with what has just been worked on in the middle.
Drawing working(std::string_view part) {
  return outlinedText("8 - 3 +", 52).at({-180, 0}) + wordTile({170, 72}, part, yellow, 48) +
         outlinedText("+ 2", 52).at({136, 0});
}

void draw(Sheet& sheet) {
  sheet.pictures("Level46_Answer-Button-%d.png",
                 {easel(22, "frog", green), easel(5, "pig-face", pink.lighter()),
                  easel(result, "tiger-face", orange), easel(20, "koala", grey.lighter())});
  const Drawing outcome = outlinedText("=", 52).at({206, -170}) +
                          ticked(wordTile({100, 100}, std::to_string(result), green, 72)).at({290, -170});
  sheet.hint(46, working("15 x 0") + arrow({0, -54}, {0, -118}) + working("0").moved({0, -170}) + outcome,
             "Multiply first: 15 x 0 is 0.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
