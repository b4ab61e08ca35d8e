// Level 46: four answers to a sum, chalked on easels.

#include "art/kit/Kit.h"

namespace art {
namespace {

using namespace palette;

constexpr int result = 8 - 3 + 15 * 0 + 2;

Drawing easel(int number) {
  const Colour wood = orange.lighter(0.25F);
  return Path("M-24 96 L-66 -150 M24 96 L66 -150 M-56 -116 H56").stroke(wood.darker(), 13) +
         rectangle({172, 156}, 12).fill(rgb(0x1F6B52), wood, 11) +
         text(std::to_string(number), 100, white).at({0, 4}) +
         rectangle({30, 9}, 3).at({44, -68}).fill(pink) + rectangle({186, 14}, 6).at({0, -79}).fill(wood);
}

void draw(Sheet& sheet) {
  sheet.pictures("Level46_Answer-Button-%d.png", {easel(22), easel(5), easel(result), easel(20)});
  const auto working = [](std::string_view part, std::string_view rest) {
    return row({outlinedText("8 - 3 +", 52), wordTile({170, 72}, part, yellow, 48), outlinedText(rest, 52)});
  };
  sheet.hint(46,
             row({column({working("15 x 0", "+ 2"), arrow({}, {0, -50}), working("0", "+ 2")}),
                  ticked(easel(result))},
                 30),
             "Multiply first: 15 x 0 is 0.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
