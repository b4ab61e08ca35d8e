// Level 12: four scrambled words.

#include "art/kit/Kit.h"

namespace art {
namespace {

Drawing solved(std::string_view clue, std::string_view iconName, std::string_view word) {
  return column({blank({170, 54}).with(outlinedText(clue, 44)), iconCard({170, 170}, iconName),
                 wordTile({170, 76}, word, palette::yellow, 52)},
                10);
}

void draw(Sheet& sheet) {
  sheet.picture("Level12_Clear_Button.png", button({170, 84}, "Clear", palette::orange));
  sheet.picture("Level12_Textbox.png", rectangle({51, 51}, 13).fill(palette::white, palette::edge, 3));
  sheet.hint(12,
             row({solved("1. exa", "axe", "axe"), solved("2. geg", "egg", "egg"),
                  solved("3. eey", "eye", "eye"), solved("4. ung", "water-pistol", "gun")}),
             "Tap a box, type its word, then tap OK.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
