// Level 44: a table from below, where its legs show and the cake on it does not.

#include "art/kit/Kit.h"
#include "art/levels/solids/Solids.h"

namespace art {
namespace {

using namespace palette;

using solids::regular;

// The legs come first, since the views rely on the parts going from the lowest up. The cake has a
// radius of 66 and lies well within either table top, so the top hides it completely from below.
solids::Model table(const solids::Footprint& top, int legs) {
  solids::Model model;
  // The corners of a regular polygon serve as places for the legs: 4 gives a square of feet and 3
  // a triangle, 104 from the centre. Each leg is itself a small square prism.
  for (const Point foot : regular(legs, 104)) model.push_back({regular(4, 25, foot), 0, 200, blue});
  model.push_back({top, 200, 222, orange});
  model.push_back({solids::round(66), 222, 246, brown});
  model.push_back({solids::round(66), 246, 256, cream});
  model.push_back({solids::round(66), 256, 280, pink});
  model.push_back({solids::round(8), 280, 325, teal});
  return model;
}

/// The view with a flame on its highest point, which is the candle.
Drawing lit(const Drawing& view) {
  const Drawing flame = Path("M0 0 C-20 2 -12 24 0 40 C12 24 20 2 0 0 Z").fill(orange) +
                        Path("M0 2 C-10 4 -6 14 0 24 C6 14 10 4 0 2 Z").fill(yellow);
  // The candle stands on the axis of the table, so its x stays 0 however the model is turned.
  // Sinking the flame by 5 joins it to the candle. This needs a view in which no part of the table
  // rises above the candle.
  return view + flame.standingOn({0, view.box().maxY() - 5});
}

Drawing answer(const Drawing& view) { return pictureCard({210, 210}, view); }

void draw(Sheet& sheet) {
  // The object and the right answer come from this one model, so they cannot drift apart.
  const solids::Model laid = table(solids::round(150), 4);
  const Drawing object = pictureCard({380, 452}, lit(sideView(laid, 24, 22)));
  const Drawing right = answer(bottomView(laid));
  sheet.picture("Level44_1-Main-Object.png", object.at({521, 350}).around({531, 339}));
  // The right answer is the first. The others are a square top with four legs, this same table
  // from above with its cake showing, and a square top with three legs.
  sheet.pictures("Level44_Button-%d.png",
                 {right, answer(bottomView(table(regular(4, 190), 4))), answer(topView(laid)),
                  answer(bottomView(table(regular(4, 190), 3)))});
  sheet.hint(44, row({object.scaled(0.8F), arrow({}, {70, 0}), ticked(right)}),
             "From below: a round top, four legs, no cake.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
