// Level 77: fifteen flowers, which differ in petals, stem and leaves.

#include "Classes/levels/drag/Level77Layout.h"
#include "art/kit/Kit.h"

namespace art {
namespace {

using namespace quillby::level77;

// Draws fifteen flowers from a few shared parts, then makes a shadow of each and a panel of plates
// for the shadows to lie on. `fan` spreads petals round the origin and `bloom` closes them into a
// ring with an eye; the flower methods move the result to the end of a stem. `draw` first brings
// all flowers to one size, and makes the shadows from those, so that each pair matches. A flower's
// index ties together its picture, its shadow and its entry in `FlowerShadowTable`.
constexpr Colour leafGreen = rgb(0x35AE5C);
constexpr Size plate{126, 106};

Drawing stem(std::string_view curve) { return Path(curve).stroke(leafGreen, 4.5F); }

// Grows from `root` at `angle`, measured from straight up. The shape is 100 long before scaling
// and is placed by its middle, hence the shift of half its length: a leaf of 52 is centred 26 from
// its root.
Drawing leaf(Point root, float length, float angle) {
  return Path("M0 0 Q36 50 0 100 Q-36 50 0 0 Z")
      .scaled(length / 100)
      .rotated(angle)
      .at(root + polar(length / 2, angle))
      .fill(leafGreen);
}

/// `count` petals round the origin, `step` degrees apart and centred on straight up.
Drawing fan(const Drawing& petal, int count, float radius, float step) {
  Drawing all;
  for (int i = 0; i < count; ++i) {
    // Five petals with a step of 34 stand at -68, -34, 0, 34 and 68. An even count has none in the
    // middle: two with a step of 40 stand at -20 and 20.
    const float angle = step * (static_cast<float>(i) - static_cast<float>(count - 1) / 2);
    all += petal.rotated(angle).at(polar(radius, angle));
  }
  return all;
}

/// Petals all round an eye.
Drawing bloom(const Path& petal, int count, float radius, Colour colour, float eye,
              Colour eyeColour = palette::yellow) {
  // The eye is drawn last to hide the inner ends of the petals. The sunflower's petals are 28 long
  // and centred at 32, so they start at 18, inside its eye of 22. The count must not be zero, as
  // it divides the full turn.
  return fan(petal.fill(colour, colour.darker(0.18F), 1.2F), count, radius, 360 / static_cast<float>(count)) +
         circle(eye).fill(eyeColour);
}

Path pointed(Size size) {
  // A curve bends only half-way to its control point, so the 2 gives a half-width of 1. The shape
  // is thus 2 by 2, and scaling by half of `size` makes it exactly that size.
  return Path("M0 -1 Q2 0 0 1 Q-2 0 0 -1 Z").scaled(size.width / 2, size.height / 2).at({});
}

// The origin is the top of the bell, where it hangs, so it is put in place with `moved` and not by
// its middle.
Drawing bell(Colour colour) {
  return Path("M0 0 Q11 0 11 -14 L15 -23 L6 -20 L0 -25 L-6 -20 L-15 -23 L-11 -14 Q-11 0 0 0 Z")
      .fill(colour, colour.darker(), 1.2F);
}

// Add it after the plant: its rim, from about -30 to -20, covers the foot of a stem that ends at
// -24.
Drawing pot(Colour colour) {
  return polygon({{-16, -26}, {16, -26}, {12, -48}, {-12, -48}}, 3).fill(colour) +
         rectangle({40, 9}, 3).fill(colour.darker(0.15F)).at({0, -25});
}

Drawing daisy() {
  return stem("M0 16 V-48") + leaf({0, -40}, 32, 60) +
         bloom(ellipse({8, 24}), 9, 19, rgb(0xFF9CC6), 9).moved({0, 18});
}

Drawing tulip() {
  return stem("M0 10 V-48") + leaf({0, -48}, 52, -32) + leaf({0, -48}, 52, 32) +
         Path("M-18 46 L-8 35 L0 48 L8 35 L18 46 Q24 8 0 8 Q-24 8 -18 46 Z").fill(palette::red) +
         pointed({16, 38}).at({0, 28}).fill(palette::red.lighter(0.25F));
}

Drawing sunflower() {
  return bloom(pointed({15, 28}), 14, 32, palette::yellow, 22, palette::brown) +
         circle(13).dashed(palette::brown.darker(0.3F));
}

Drawing bluebell() {
  Drawing all = stem("M-34 -48 Q-40 44 0 44 Q26 44 34 26") + stem("M-26 20 Q-6 30 0 14") +
                stem("M-34 -14 Q-16 -2 -8 -16");
  // These are the free ends of the three stems above; change both together.
  for (const Point at : {Point{34, 26}, {0, 14}, {-8, -16}}) all += bell(palette::blue).moved(at);
  return all;
}

Drawing lavender() {
  Drawing all = stem("M0 30 V-48");
  for (int i = 0; i < 5; ++i) {
    const auto up = static_cast<float>(i);
    // Each of the five tiers is 12 higher, a little narrower and a little lighter than the one
    // below, and overlaps it.
    all += fan(ellipse({8, 14}).fill(palette::purple.lighter(up * 0.06F)), 3, 10 - up, 62)
               .moved({0, -12 + 12 * up});
  }
  return all;
}

// The two pale petals come last and stand at -20 and 20, in front of the gaps between the middle
// petals behind them.
Drawing waterLily() {
  return ellipse({96, 16}).fill(leafGreen).at({0, -6}) +
         fan(pointed({20, 46}).fill(palette::pink, palette::pink.darker(), 1.2F), 5, 25, 34) +
         fan(pointed({18, 32}).fill(palette::pink.lighter(0.5F)), 2, 16, 40);
}

Drawing pottedPrimrose() {
  return stem("M0 20 V-24") + leaf({0, -20}, 30, -58) + leaf({0, -20}, 30, 58) + pot(rgb(0xE07B4F)) +
         bloom(circle(9), 5, 14, palette::orange, 7, palette::cream).moved({0, 26});
}

Drawing starLily() {
  // Five dots with a step of 72 fall at the same angles as the five petals, one dot on each.
  return bloom(pointed({20, 44}), 5, 25, rgb(0xFF7043), 8) +
         fan(circle(1.8F).fill(palette::cream), 5, 22, 72);
}

Drawing posy() {
  Drawing all = stem("M0 -48 V30 M0 -36 Q-6 -10 -30 2 M0 -36 Q6 -10 30 2");
  for (const Point at : {Point{0, 32}, {-32, 4}, {32, 4}})
    all += bloom(circle(6), 5, 9.5F, rgb(0x52B8F5), 4.5F).moved(at);
  return all;
}

Drawing coneflower() {
  // The fan opens upwards, so it is turned half round the origin to droop. That must happen before
  // it is moved up to the stem, or the turn would carry it down to -32.
  return stem("M0 24 V-48") +
         fan(ellipse({10, 34}).fill(rgb(0xD45FD0), rgb(0xA93FA8), 1.2F), 5, 24, 34)
             .transformed(Transform::turning(180, {}))
             .moved({0, 32}) +
         sector(15, -90, 90).moved({0, 27}).fill(palette::brown, palette::brown, 4);
}

Drawing poppy() {
  // Four petals stand at 45 degrees to the upright, as an even count leaves none at the top.
  return bloom(heart(36), 4, 25, palette::red, 10, palette::ink) + circle(5).fill(palette::yellow);
}

Drawing cactus() {
  return Path("M0 -24 V22").stroke(leafGreen, 20) +
         Path("M0 -8 H-14 Q-24 -8 -24 2 V12 M0 0 H14 Q24 0 24 10 V20").stroke(leafGreen, 11) +
         pot(palette::teal) + fan(pointed({9, 18}).fill(palette::pink), 5, 10, 36).moved({0, 30});
}

Drawing snowdrop() {
  return stem("M26 -48 Q34 46 0 46 Q-18 46 -18 28") + leaf({26, -48}, 46, 24) +
         fan(pointed({15, 38}).fill(palette::paleBlue, palette::blue, 1.5F), 3, 20, 36)
             .transformed(Transform::turning(180, {}))
             .moved({-18, 26}) +
         circle(7).fill(leafGreen).at({-18, 24});
}

Drawing allium() {
  const Drawing floret = line({0, -12}, {0, 6}).stroke(palette::purple.lighter(), 2) +
                         circle(4).fill(palette::purple).at({0, 8});
  // A floret is 24 long and centred 15 out, so its stalk starts 3 from the middle, under the disc
  // of 7 that is added last.
  return stem("M0 20 V-44") + leaf({0, -44}, 40, -80) + leaf({0, -44}, 40, 80) +
         fan(floret, 12, 15, 30).moved({0, 22}) + circle(7).fill(palette::purple).at({0, 22});
}

Drawing blossomTwig() {
  Drawing all = Path("M-48 -22 Q-10 -14 36 16").stroke(palette::brown, 5) + leaf({4, -4}, 28, 125) +
                leaf({4, -4}, 26, -15);
  for (const Point at : {Point{-24, -12}, {34, 16}})
    all += bloom(circle(7), 5, 11, palette::pink.lighter(0.2F), 5).moved(at);
  return all;
}

void draw(Sheet& sheet) {
  // The order matters: it sets the picture numbers and which entry of `FlowerShadowTable` each
  // flower takes. A new flower needs an entry there as well.
  std::vector<Drawing> flowers{daisy(),     tulip(),          sunflower(), bluebell(), lavender(),
                               waterLily(), pottedPrimrose(), starLily(),  posy(),     coneflower(),
                               poppy(),     cactus(),         snowdrop(),  allium(),   blossomTwig()};
  Drawing panel = tile({420, 572}, palette::paleBlue).at({725, 362});
  std::vector<Drawing> shadows;
  // The flower is replaced by its fitted version before its shadow is made, and the shadow is then
  // cut or padded to the flower's size, so that both line up when placed at the same point.
  for (std::size_t i = 0; i < flowers.size(); ++i) {
    // Raised a little, to the middle of its plate's face.
    flowers[i] = blank({104, 98}).with(flowers[i].trimmed().fitted({100, 86}), {0, 4});
    // A little fatter than the flower, which closes the pinholes between its petals.
    shadows.push_back(flowers[i].outlined(palette::ink, 1.1F).silhouette().sized(flowers[i].size()));
    panel += rectangle({124, 100}, 16)
                 .fill(palette::white.withAlpha(0.6F))
                 .at(shadowCell(FlowerShadowTable[i]) + Point{0, 3});
  }
  // Both copies start from the bare plates. The panel itself is saved without shadows, since those
  // are pictures of their own.
  Drawing solved = panel;
  Drawing unsolved = panel;
  for (std::size_t i = 0; i < flowers.size(); ++i) {
    solved += flowers[i].at(shadowCell(FlowerShadowTable[i]));
    unsolved += shadows[i].at(shadowCell(FlowerShadowTable[i]));
  }
  sheet.picture("level77_Flower-Background.png", card(plate));
  sheet.picture("level77_Flower-Shadow-background.png", panel.around(shadowPanelAt));
  sheet.pictures("level77_Flower-%d.png", flowers);
  sheet.pictures("level77_Flower-%d_Shadow.png", shadows);
  sheet.hint(77, row({unsolved, arrow({}, {110, 0}, {.width = 16}), solved}, 24),
             "Look at the petals, stem and leaves.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
