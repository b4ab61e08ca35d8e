// Level 13: four words with letters missing.

#include "art/kit/Kit.h"
#include "art/motifs/WordClues.h"

namespace art {
namespace {

using namespace palette;

constexpr Colour skin = rgb(0xF6C28B);

/// The wells are what is seen of the boxes; a box itself only underlines the one that is being typed in.
Drawing textBox() { return rectangleOver({-10, -15, 20, 4}, 2).fill(white).around({}).sized({45, 45}); }

/// A dark well over the dashes of each gap.
Drawing wells() {
  // `word` selects the plate colour, so it must be the word's place in the clues, counted from 0.
  // The plate-coloured shapes go down first to hide the dashes and whatever else is in the gap,
  // and the dark well, inset by 2, goes on top. For the gap at y 495 with height 60, the dashes'
  // cover is centred at 525 - 23 = 502.
  const auto well = [](Rect gap, std::size_t word) {
    const Path dashes = rectangle({gap.size().width + 4, 12}).at(gap.centre() - Point{0, 23});
    return dashes.fill(plateColour(word)) + rectangleOver(gap).fill(plateColour(word)) +
           rectangleOver(grown(gap, -2), 9).fill(ink, plateColour(word).lighter(0.45F), 2);
  };
  // The third word's first box reaches over its "r", so that letter is written again, clear of both boxes.
  const Drawing third = rectangleOver({230, 400, 30, 62}).fill(plateColour(2)) +
                        well({195.5F, 400, 47, 60}, 2) + well({256, 400, 42.5F, 60}, 2) +
                        text("r", {.size = 46, .colour = white, .outline = ink}).at({250, 436});
  // In the third word the first well ends at 242.5 and the second starts at 256, which leaves the
  // "r" at 250 a strip 13.5 wide.
  return well({219, 495, 94.5F, 60}, 0) + well({648, 491, 94.5F, 60}, 1) + third +
         well({648, 400, 94.5F, 60}, 3);
}

// Shared by the queen and the nurse, with the head centred on the origin. The hair goes over the
// head and its lower edge forms the fringe, so eyes, cheeks and mouth are added afterwards.
Drawing face(Colour hair) {
  Drawing all =
      circle(30).fill(skin) + Path("M-32 6 Q-30 36 0 34 Q30 36 32 6 Q12 10 0 22 Q-12 10 -32 6 Z").fill(hair);
  for (const float side : {-1.0F, 1.0F}) {
    all += ellipse({6, 9}).fill(ink).at({side * 11, 0}) +
           circle(5).fill(pink.withAlpha(0.6F)).at({side * 19, -10});
  }
  return all + Path("M-9 -13 Q0 -22 9 -13").stroke(ink, 3);
}

// Built from back to front: long hair, gown, neck, then the face over them and the crown over the
// hair. Reordering the additions changes what hides what.
Drawing queen() {
  const Colour hair = rgb(0xB5532A);
  const Path crown("M-27 27 L-37 62 L-17 47 L0 68 L17 47 L37 62 L27 27 Q0 33 -27 27 Z");
  Drawing all = rectangle({80, 92}, 34).fill(hair).at({0, -9});
  all += Path("M-50 -74 Q-50 -34 -12 -32 H12 Q50 -34 50 -74 Z").fill(red.darker(0.15F));
  all += Path("M-24 -74 L-14 -32 H14 L24 -74 Z").fill(purple) + ellipse({26, 30}).fill(skin).at({0, -30});
  all += Path("M-19 -36 L-26 -71 M19 -36 L26 -71").stroke(yellow, 6) + face(hair);
  all += crown.fill(yellow, orange, 3) + circle(6).fill(red).at({0, 43});
  // These points repeat the three tips in the crown's path and must change along with them.
  for (const Point tip : {Point{-37, 62}, {0, 68}, {37, 62}}) all += circle(5).fill(teal).at(tip);
  return all;
}

Drawing nurse() {
  const Colour hair = brown.darker(0.35F);
  // One cross serves twice, on the apron and on the cap.
  const Drawing cross = Path("M-6 0 H6 M0 -6 V6").stroke(green.darker(), {.width = 5, .sharp = true});
  Drawing all = rectangle({76, 72}, 32).fill(hair).at({0, 2});
  all += Path("M-46 -74 Q-46 -34 -12 -32 H12 Q46 -34 46 -74 Z").fill(sky);
  all += Path("M-24 -74 V-52 H24 V-74 Z M-24 -52 V-35 H-17 V-52 Z M24 -52 V-35 H17 V-52 Z").fill(white) +
         cross.at({0, -63});
  all += polygon({{-12, -28}, {12, -28}, {0, -46}}, 3).fill(skin) + face(hair);
  return all + Path("M-26 28 L-34 52 Q0 64 34 52 L26 28 Q0 35 -26 28 Z").fill(white, sky, 3) +
         cross.at({0, 45});
}

void draw(Sheet& sheet) {
  // The order fixes the numbers that `wells` passes as `word`: Chair is 0 and Queen 3. Nurse lacks
  // two letters that are not neighbours, hence the spaces in "u  s" where the "r" stands.
  const WordClues clues{{{icon("chair"), "Chair", "ai"},
                         {icon("pencil"), "Pencil", "nc"},
                         {nurse(), "Nurse", "u  s"},
                         {queen(), "Queen", "ee"}}};
  sheet.picture("Level13_Clues.png", clueBoard(clues));
  sheet.picture("Level13_Textbox.png", textBox());
  // The wells are laid out in the coordinates of the whole board. This makes (475, 476) the
  // picture's centre, so a sprite placed at that point brings each well over its gap.
  sheet.picture("Level13_Wells.png", wells().around({475, 476}));
  sheet.hint(13, clueAnswers(clues), "Type the missing letters, then tap OK.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
