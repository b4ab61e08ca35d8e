// Level 81: four lace-edged hankies, of two embroideries and two prints.

#include "art/kit/Kit.h"

namespace art {
namespace {

// Draws four hankies and a card of advice. hanky() lays print, motif and lace into a flat cloth
// and makes a paler back, and dogEared() turns up one corner to show it. Two colours, each with
// its own motif, meet two prints, so neither colour nor print alone tells a hanky from the rest.
// The cloth, the lace and the stripes are measured from side.
constexpr float side = 144;

/// Scallops with an eyelet each, all round the cloth.
Drawing lace() {
  constexpr int scallops = 8;
  Drawing edge;
  for (int i = 0; i < scallops; ++i) {
    // Runs from -72 to 54 in steps of 18 and leaves out the corner at 72, which a turned copy of
    // this edge fills; so no corner gets two scallops.
    const Point at{side * (static_cast<float>(i) / scallops - 0.5F), side / 2};
    edge += circle(10.5F).fill(palette::white).at(at) + circle(2).fill(palette::sky).at(at + Point{0, 4.5F});
  }
  Drawing all;
  for (const float angle : {0.0F, 90.0F, 180.0F, 270.0F})
    all += edge.transformed(Transform::turning(angle, {}));
  return all;
}

/// `front` with its lower right corner turned up, to show that much of `back`.
Drawing dogEared(const Drawing& front, const Drawing& back) {
  constexpr float fold = 108;  // The fold runs along x - y = fold.
  // The triangle {18, -90}, {90, -18}, {90, -90}, large enough to take in the lace beyond the
  // cloth.
  const Path corner = polygon({{fold - 90, -90}, {90, 90 - fold}, {90, -90}});
  // Maps x, y to y + 108, x - 108, a mirror image across the fold: the corner {72, -72} lands on
  // {36, -36}, and points on the fold stay put.
  const Transform acrossFold{{0, 1}, {1, 0}, {fold, -fold}};
  const Drawing flap = back.cutOut(corner).transformed(acrossFold);
  return front.without(corner) + flap.silhouette(palette::shadow).moved({-2, 2}) + flap;
}

Drawing hanky(Colour colour, std::string_view motif, const Drawing& print) {
  const Path square = rectangle({side - 2, side - 2}, 6);
  // The stripes are 144 high and the cloth 142, so the print is cut to the cloth.
  const Drawing cloth = (square.fill(colour) + print).clipped(square) + circle(42).fill(palette::cream) +
                        circle(38).stroke(colour.darker(0.3F), {.width = 2, .dash = 4});
  const Drawing flat = lace() + cloth + icon(motif, 54);
  const Drawing back = lace() + square.fill(colour.lighter(0.55F));
  return dogEared(flat, back).rotated(-8).shadowed().trimmed().fitted({184, 184}).sized({190, 190});
}

void draw(Sheet& sheet) {
  const Drawing spots = grid(std::vector(25, circle(7).fill(palette::white)), 5, {28, 28});
  const Drawing stripes = row(std::vector(6, rectangle({10, side}).fill(palette::white)), 14);
  const std::vector<Drawing> hankies{
      hanky(palette::pink, "strawberry", spots), hanky(palette::teal, "sailboat", spots),
      hanky(palette::pink, "strawberry", stripes), hanky(palette::teal, "sailboat", stripes)};
  sheet.pictures("L81_Hankies-%d.png", hankies);
  const Drawing advice =
      row({icon("backhand-index-pointing-up", 44), text("Drag each hanky onto its twin", 32)});
  sheet.picture("L81_Advice.png", card({560, 72}, advice));
  std::vector<Drawing> pairs;
  pairs.reserve(hankies.size());
  for (const Drawing& one : hankies) pairs.push_back(column({one, arrow({}, {0, -54}), one}, 6));
  sheet.hint(81, row(pairs, 20), "Drop each hanky exactly on its twin.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
