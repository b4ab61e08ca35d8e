// Level 6: four things with four unmistakable outlines.

#include "art/kit/Kit.h"

namespace art {
namespace {

constexpr Size plate{206, 214};

void draw(Sheet& sheet) {
  sheet.picture("Level6_Object-background.png", card(plate));
  std::vector<Drawing> things;
  std::vector<Drawing> shadows;
  std::vector<Drawing> pairs;
  for (const char* name : {"t-rex", "rocket", "butterfly", "guitar"}) {
    things.push_back(blank({172, 172}).with(icon(name, 156), {0, 7}));
    shadows.push_back(things.back().silhouette());
    pairs.push_back(
        column({card(plate, things.back()), arrow({}, {0, -54}), card(plate, shadows.back())}, 8));
  }
  sheet.pictures("Level6_Object %d.png", things);
  sheet.pictures("Level6_Object-%d_Shadow.png", shadows);
  sheet.hint(6, row(pairs, 24), "Drag each picture onto its own shadow.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
