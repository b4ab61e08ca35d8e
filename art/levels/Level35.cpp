// Level 35: star, heart, clover, counting 1, 2, 3 over and over, but for one heart in a clover's place.

#include <algorithm>
#include <cmath>

#include "Classes/levels/choice_tagged/Level35Layout.h"
#include "art/kit/Kit.h"

namespace art {
namespace {

namespace layout = quillby::level35;

/// Any larger, and neighbours would share taps.
constexpr float beadSize = 58;

/// The number tells which of two like neighbours is the one out of turn.
Drawing bead(const Drawing& charm, int number, Colour figure, float lift) {
  const Drawing sticker = charm.trimmed().fitted({beadSize - 4, beadSize - 4}).outlined(palette::white, 2);
  return sticker.sized({beadSize, beadSize})
      .with(text(std::to_string(number), {.size = 36, .colour = figure, .weight = Weight::bold}), {0, lift});
}

Drawing clover() {
  const Colour leaf = palette::green.darker(0.2F);
  Drawing all = circle(16).fill(leaf);
  for (const float degrees : {0.0F, 120.0F, 240.0F}) all += circle(16).at(polar(15, degrees)).fill(leaf);
  return all;
}

/// A gold string on a ribbon, which runs clockwise through all the beads from an arrow at its start.
Drawing necklace() {
  std::vector<Point> beads;
  for (const layout::Element& element : layout::elements) beads.push_back(element.at);
  std::ranges::sort(beads, {}, [](Point at) {
    const Point way = at - layout::necklaceCentre;
    return std::atan2(way.x, way.y);
  });
  const Point start = beads.front();
  const Path string = curveThrough(beads);
  return string.stroke(palette::cream, 84) + string.stroke(palette::navy.darker(0.25F), 76) +
         string.stroke(palette::edge, 5) + arrow(start + Point{100, -4}, start + Point{46, -4}) +
         wordTile({112, 56}, "Start", palette::yellow, 34).at(start + Point{146, -6});
}

void draw(Sheet& sheet) {
  const Drawing first =
      bead(star(30, 5, 0.62F).fill(palette::yellow, palette::yellow, 5), 1, palette::ink, -2);
  const Drawing second = bead(heart(56).fill(palette::red), 2, palette::white, 2);
  const Drawing third = bead(clover(), 3, palette::white, -3);
  const std::vector beads{first, third, second};
  sheet.pictures("L35_Element-%d.png", beads);

  Drawing chain = necklace();
  sheet.picture("L35_Necklace.png", chain.around(layout::necklaceCentre));
  for (const auto& [kind, at] : layout::elements) chain += beads[kind - 1].at(at);
  const Point misfit = layout::elements[layout::misfit - 1].at;
  const Drawing pattern = card({290, 110}, row({first, second, third}, 10).scaled(1.3F)).at({520, 310});
  sheet.hint(35,
             chain + ringMark({84, 84}, palette::yellow).at(misfit) + pattern +
                 arrow(misfit + Point{-120, 54}, misfit + Point{-50, 22}),
             "1, 2, 3, 1, 2... This one should be a 3.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
