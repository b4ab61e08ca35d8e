// Level 36: a toy tower from above. The wrong views are those of towers with other shapes.

#include "art/kit/Kit.h"
#include "art/levels/solids/Solids.h"

namespace art {
namespace {

using namespace palette;

using solids::Footprint;
using solids::regular;

// The parts go from the floor up because the views paint them in this order. Every tower has the
// same heights, colours and green knob, so its views differ by the three footprints alone. Each
// footprint must fit inside the one below to leave a rim of the lower colour visible from above.
solids::Model tower(const Footprint& base, const Footprint& middle, const Footprint& top) {
  return {{base, 0, 40, blue},
          {middle, 40, 105, yellow},
          {top, 105, 145, red},
          {solids::round(15), 145, 168, green}};
}

Drawing fromAbove(const solids::Model& model) { return pictureCard({196, 190}, topView(model)); }

void draw(Sheet& sheet) {
  // A square with corners 165 from its centre has sides 117 from it, so the wrong towers with a
  // round base of 117 look about as wide.
  const solids::Model toy = tower(regular(4, 165), solids::round(92), regular(3, 82));
  const Drawing object = pictureCard({380, 280}, sideView(toy, 32, 40));
  sheet.picture("Level36_1 Main-Object.png", object);
  // The right answer is the third. The second differs from it just in its square top, while the
  // first and last swap the shapes of the base and the middle.
  sheet.pictures("Level36_Button-%d.png",
                 {fromAbove(tower(solids::round(117), regular(4, 106), regular(3, 66))),
                  fromAbove(tower(regular(4, 165), solids::round(92), regular(4, 70))), fromAbove(toy),
                  fromAbove(tower(solids::round(117), regular(4, 106), regular(4, 62)))});
  sheet.hint(36, row({object, arrow({}, {70, 0}), ticked(fromAbove(toy))}),
             "Blue square, yellow circle, red triangle.");
}

// `draw` is local to this file, so it is through this object that the rest of the program reaches
// it.
const Registration registration{draw};

}  // namespace
}  // namespace art
