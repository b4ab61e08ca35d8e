// Level 18: a green cat and a red cat, beside a cat and a dog that only come close.

#include "art/kit/Kit.h"

namespace art {
namespace {

using namespace palette;

Drawing pet(std::string_view animal, Colour colour) {
  const Drawing rug = ellipse({186, 36}).fill(sand);
  return card({230, 260}, rug + recolouredIcon(animal, 190, colour).standingOn({0, -4}));
}

void draw(Sheet& sheet) {
  const Drawing greenCat = pet("cat", green);
  const Drawing redCat = pet("cat", red);
  sheet.pictures("Level18_main_answer_%d.png", {greenCat, redCat, pet("dog", green), pet("cat", blue)});
  sheet.hint(18, row({greenCat, arrow({}, {90, 0}, {.width = 14}), redCat}, 24),
             "First the green cat, then the red cat.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
