// Level 35: star, heart, clover, over and over, but for one heart in a clover's place.

#include "Classes/levels/choice_tagged/Level35Layout.h"
#include "art/kit/Kit.h"

namespace art {
namespace {

namespace layout = quillby::level35;

/// Any larger, and neighbours would share taps.
constexpr float beadSize = 58;

Drawing bead(const Drawing& charm, Colour colour) {
  return circle(beadSize / 2)
      .fill(palette::white)
      .with(circle(beadSize / 2 - 3).fill(colour))
      .with(charm.fitted({38, 38}));
}

Drawing clover() {
  Drawing leaves;
  for (const float degrees : {45.0F, 135.0F, 225.0F, 315.0F}) {
    leaves += heart(20).at({0, 10}).transformed(Transform::turning(degrees, {})).fill(palette::white);
  }
  return leaves;
}

void draw(Sheet& sheet) {
  const std::vector beads{bead(star(20).fill(palette::ink), palette::yellow),
                          bead(clover(), palette::green.darker(0.1F)),
                          bead(heart(36).fill(palette::white), palette::red)};
  sheet.pictures("L35_Element-%d.png", beads);

  Drawing chain;
  for (const auto& [kind, at] : layout::elements) chain += beads[kind - 1].at(at);
  const Point misfit = layout::elements[layout::misfit - 1].at;
  const Drawing pattern = card({250, 96}, row({beads[0], beads[2], beads[1]})).at({520, 310});
  sheet.hint(35,
             chain + ringMark({84, 84}, palette::yellow).at(misfit) + pattern +
                 arrow(misfit + Point{-110, 50}, misfit + Point{-46, 20}),
             "Star, heart, clover... This one should be a clover.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
