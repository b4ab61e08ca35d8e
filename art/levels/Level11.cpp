// Level 11: three inventions, each tagged with its year.

#include "art/kit/Kit.h"

namespace art {
namespace {

using namespace palette;

// The grid's step is the key plus 5 each way, which leaves gaps of 5: keys of 15 by 14 stand 20 by
// 19 apart.
Drawing keypad(int columns, int rows, Size key, Colour colour) {
  return grid(std::vector(columns * rows, rectangle(key, 4).fill(colour)), columns,
              {key.width + 5, key.height + 5});
}

Drawing cellPhone() {
  return rectangle({12, 50}, 6).at({-22, 84}).fill(ink) + rectangle({76, 156}, 16).fill(purple) +
         rectangle({26, 5}, 2.5F).at({0, 65}).fill(ink) +
         rectangle({56, 36}, 6).at({0, 36}).fill(green.lighter(0.55F)) +
         keypad(3, 4, {15, 14}, white).at({0, -28});
}

Drawing calculator() {
  // The orange keys continue the white pad as a fourth column. White columns lie at -38, -13 and
  // 12, and orange at 38; both pads share key height, row count and y, so their rows line up.
  return rectangle({122, 164}, 16).fill(teal) +
         rectangle({98, 38}, 7).fill(cream).with(text("123", 32), {16, 0}).at({0, 50}) +
         keypad(3, 4, {20, 19}, white).at({-13, -24}) + keypad(1, 4, {20, 19}, orange).at({38, -24});
}

Drawing dvdMovie() {
  const Drawing box = rectangle({112, 156}, 8).fill(ink) +
                      rectangle({96, 104}, 5).at({0, 18}).fill(yellow).with(icon("sauropod", 82)) +
                      text("DVD", 30, white).at({0, -56});
  // The disc comes first so that the box hides its near side. Its centre, at 66, is just past the
  // box's edge at 56.
  return icon("optical-disk", 130).at({66, -8}) + box;
}

// Fitting every picture into the same 220 by 180 frame evens out their different sizes. Centred at
// 54, the frame ends at -36, above the name at -64.
Drawing invention(const Drawing& picture, std::string_view name, int year) {
  return card({290, 320})
      .with(picture.fitted({220, 180}), {0, 54})
      .with(text(name, 30), {0, -64})
      .with(wordTile({124, 50}, std::to_string(year), yellow, 32), {0, -114});
}

void draw(Sheet& sheet) {
  const Drawing movie = invention(dvdMovie(), "DVD movie", 1996);
  sheet.picture("Level11_1-Cell-Phone_Button.png", invention(cellPhone(), "Cell phone", 1973));
  // Keep the name exactly as spelt, "Butto" included: assets are stored under the names that the
  // game asks for.
  sheet.picture("Level11_2-Pocket-Calculator_Butto.png", invention(calculator(), "Pocket calculator", 1971));
  sheet.picture("Level11_3-DVD-Movie_Button.png", movie);
  sheet.hint(11, ticked(movie), "1996 comes after 1990.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
