// Level 13: four words with letters missing.

#include "art/kit/Kit.h"
#include "art/motifs/WordClues.h"

namespace art {
namespace {

using namespace palette;

/// The boxes lie over the clues, and two of them meet on a letter: so wide clear margins keep the visible
/// part above the dashes and between the letters.
Drawing textBox() {
  return rectangleOver({-11.5F, -6.5F, 21, 19}, 5).fill(ink, white, 2).around({}).sized({45, 45});
}

Drawing nurse() {
  const Colour skin = rgb(0xF6C28B);
  const Colour hair = brown.darker(0.35F);
  const Drawing cross = Path("M-6 0 H6 M0 -6 V6").stroke(green.darker(), {.width = 5, .sharp = true});
  Drawing all = rectangle({76, 72}, 32).fill(hair).at({0, 2});
  all += Path("M-46 -74 Q-46 -34 -12 -32 H12 Q46 -34 46 -74 Z").fill(sky);
  all += Path("M-24 -74 V-52 H24 V-74 Z M-24 -52 V-35 H-17 V-52 Z M24 -52 V-35 H17 V-52 Z").fill(white) +
         cross.at({0, -63});
  all += polygon({{-12, -28}, {12, -28}, {0, -46}}, 3).fill(skin) + circle(30).fill(skin);
  all += Path("M-32 6 Q-30 36 0 34 Q30 36 32 6 Q12 10 0 22 Q-12 10 -32 6 Z").fill(hair);
  for (const float side : {-1.0F, 1.0F}) {
    all += ellipse({6, 9}).fill(ink).at({side * 11, 0}) +
           circle(5).fill(pink.withAlpha(0.6F)).at({side * 19, -10});
  }
  all += Path("M-9 -13 Q0 -22 9 -13").stroke(ink, 3);
  return all + Path("M-26 28 L-34 52 Q0 64 34 52 L26 28 Q0 35 -26 28 Z").fill(white, sky, 3) +
         cross.at({0, 45});
}

void draw(Sheet& sheet) {
  const WordClues clues{{{icon("chair"), "Chair", "ai"},
                         {icon("pencil"), "Pencil", "nc"},
                         {nurse(), "Nurse", "u  s"},
                         {icon("princess"), "Queen", "ee"}}};
  sheet.picture("Level13_Clues.png", clueBoard(clues));
  sheet.picture("Level13_Textbox.png", textBox());
  sheet.hint(13, clueAnswers(clues), "Type the missing letters, then tap OK.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
