// Level 6: four things with four unmistakable outlines.

#include "art/kit/Kit.h"

namespace art {
namespace {

// Draws four things, their shadows cut from the very same drawings, a line of advice, and a hint
// that joins each thing to its shadow with an arrow. A thing and its shadow therefore agree in
// size and position within the box. The hint is built from the finished things, in the order of
// their names.
constexpr Size plate{206, 214};

/// The two rows as the level lays them out: each shadow is one place further on than its thing.
Drawing matches(const std::vector<Drawing>& things) {
  using namespace palette;
  // There is one colour for each thing, and a fifth thing would read past the end.
  const Colour colours[]{green, pink, orange, yellow};
  Drawing cards;
  Drawing arrows;
  for (std::size_t i = 0; i < things.size(); ++i) {
    const Point from{240 * static_cast<float>(i), 350};
    // The remainder brings the last shadow round to the first place: thing 3 points to (3 + 1) % 4
    // = 0.
    const Point to{240 * static_cast<float>((i + 1) % things.size()), 0};
    const Colour tint = colours[i].lighter(0.6F);
    cards += tile(plate, tint, things[i]).at(from) + tile(plate, tint, things[i].silhouette()).at(to);
    // The arrows start 9 below one plate and end 13 above the other, as a plate reaches 107 from
    // its centre. They are collected apart so that they lie over all the cards.
    arrows += arrow(from - Point{0, 116}, to + Point{0, 120}, {.colour = colours[i], .outline = ink});
  }
  return cards + arrows;
}

void draw(Sheet& sheet) {
  sheet.picture("Level6_Object-background.png", card(plate));
  std::vector<Drawing> things;
  std::vector<Drawing> shadows;
  for (const char* name : {"t-rex", "rocket", "butterfly", "guitar"}) {
    things.push_back(blank({172, 172}).with(icon(name, 156), {0, 7}));
    shadows.push_back(things.back().silhouette());
  }
  sheet.pictures("Level6_Object %d.png", things);
  sheet.pictures("Level6_Object-%d_Shadow.png", shadows);
  const Drawing downArrow = arrow({}, {0, -34}, {.width = 9, .outline = palette::ink});
  sheet.picture("Level6_Advice.png",
                row({downArrow, outlinedText("Drag each picture onto its shadow", 30), downArrow}, 16));
  sheet.hint(6, matches(things), "Drag each picture onto its own shadow.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
