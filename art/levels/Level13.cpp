// Level 13: four words with letters missing.

#include "art/kit/Kit.h"

namespace art {
namespace {

/// The boxes lie over the clues, and two of them meet on a letter: so the middle is nearly clear, and the
/// outline is open at the sides.
Drawing textBox() {
  const Path outline = rectangle({37, 41}, 9);
  const Drawing caps = outline.stroke(palette::white, 4).without(rectangle({45, 19}));
  return (outline.fill(palette::white.withAlpha(0.32F)) + caps).sized({45, 45});
}

Drawing solved(std::string_view iconName, std::string_view word, std::string_view missing) {
  return column({iconCard({170, 210}, iconName, word), wordTile({130, 72}, missing, palette::yellow, 48)},
                14);
}

void draw(Sheet& sheet) {
  sheet.picture("Level13_Textbox.png", textBox());
  sheet.hint(13,
             row({solved("chair", "1. Chair", "a i"), solved("pencil", "2. Pencil", "n c"),
                  solved("woman-health-worker", "3. Nurse", "u s"), solved("princess", "4. Queen", "e e")}),
             "Type only the missing letters, then tap OK.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
