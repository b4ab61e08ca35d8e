// Level 75: NET and WORK make NETWORK.

#include "Classes/levels/drag/Level75Layout.h"
#include "art/kit/Kit.h"

namespace art {
namespace {

using namespace palette;
using namespace quillby::level75;

// Draws two picture clues, the letter tiles to drag and a solved version for the hint. The
// position of a letter in this string, counted from 1, is both its tile's picture number and the
// value that a layout cell's `piece` refers to. Reordering the string therefore means changing the
// layout too. NETWORK needs seven of the twelve letters, and the spare ones include a second K and
// a second R.
constexpr std::string_view letters = "UKWEKSDOTRRN";
constexpr Size tileSize{86, 94};

/// A net on a pole.
Drawing net() {
  const Path bag("M-42 30 C-44 -20 -30 -68 0 -68 C30 -68 44 -20 42 30 Z");
  Drawing mesh;
  // Each step adds two lines that cross at right angles, since both run 120 across and 120 up.
  // They reach past the bag on purpose and are clipped to it below.
  for (int i = -8; i <= 8; ++i) {
    const float x = 16.0F * static_cast<float>(i);
    mesh += (line({x - 70, -80}, {x + 50, 40}) + line({x + 70, -80}, {x - 50, 40})).stroke(navy, 2);
  }
  const Path hoop = ellipse({88, 36}).at({0, 30});
  // The pole starts at the hoop's right edge, 44 from the middle, and is drawn first so that the
  // hoop covers its end.
  const Drawing whole = line({44, 32}, {122, 44}).stroke(brown, 11) + bag.fill(paleBlue) + mesh.clipped(bag) +
                        bag.stroke(navy, 3) + hoop.fill(paleBlue.lighter(), red, 8);
  return whole.rotated(-14).trimmed();
}

/// A page of sums and a pencil.
Drawing work() {
  const Drawing sums =
      text("2 + 3 = 5\n4 + 4 = 8\n7 - 1 =", {.size = 24, .colour = navy, .align = Align::left});
  const Drawing page = rectangle({140, 132}, 8).fill(white, blue, 4).with(sums, {2, -4});
  const Drawing rings = row(std::vector(6, rectangle({7, 18}, 3.5F).fill(ink)), 13);
  return (page + rings.at({0, 66})).rotated(-5).trimmed() + icon("pencil", 84).at({74, 0});
}

/// A picture above the spelling of its word, or above a cue with a dash for each letter.
Drawing clue(const Drawing& picture, const Drawing& spelling) {
  // The picture takes up at most -45 to 97 in height, which keeps it clear of the spelling at -72.
  return card({250, 216}).with(picture.fitted({200, 142}), {0, 26}).with(spelling, {0, -72});
}

Drawing cue(std::string_view words, int missing) {
  const Drawing dashes = row(std::vector(missing, rectangle({24, 5}, 2.5F).fill(ink)), 7);
  // The blank is as wide as the dashes but 30 high, so that the dashes can sit 10 below the middle
  // of the row, like a line to write on.
  return row({text(words, 30), blank({dashes.size().width, 30}).with(dashes, {0, -10})}, 12);
}

// Takes a number from 1 to 12, not an index: 1 gives U and 12 gives N.
Drawing letter(int number) { return wordTile(tileSize, letters.substr(number - 1, 1), yellow, 62); }

void draw(Sheet& sheet) {
  const Drawing plus = (rectangle({76, 22}, 9) + rectangle({22, 76}, 9)).fill(yellow).outlined(ink, 4);
  sheet.picture("level75_Net.png", clue(net(), cue("fishing", 3)));
  sheet.picture("level75_Work.png", clue(work(), cue("home", 4)));
  sheet.picture("level75_Plus-Sign.png", plus);
  sheet.picture("level75_Answer-Penal.png", card({684, 122}).at(panelAt - Point{0, 3}).around(panelAt));
  sheet.picture("level75_ANswer-letter-background.png", slot(slotSize));
  sheet.picture("level75_Advice.png", adviceCard({640, 58}, "Drag letters into the boxes, then tap OK", 26));
  for (int k = 1; k <= static_cast<int>(letters.size()); ++k) {
    sheet.pictures("level75_Penal_Lettrs_%d.png", {letter(k)}, k);
  }

  Drawing word;
  // Placed by the layout's own cells, so the hint spells whatever the layout accepts as its
  // pieces.
  for (const quillby::Cell& cell : cells) word += letter(cell.piece).at(cell.at);
  sheet.hint(75, column({row({clue(net(), text("NET")), plus, clue(work(), text("WORK"))}, 30), word}, 24));
}

const Registration registration{draw};

}  // namespace
}  // namespace art
