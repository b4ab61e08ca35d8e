// Level 80: four octopuses, who share two hats and are told apart by how they hold their arms.

#include "art/kit/Kit.h"

namespace art {
namespace {

/// The middle line of an arm on the right side: a curve from under the head.
struct Arm {
  // The two inner points of a cubic Bézier curve. They pull the arm towards themselves, but it
  // need not pass through them; it starts at the shoulder in tentacle() and ends at tip.
  Point first;
  Point second;
  Point tip;
};

/// Thick at the shoulder and thin at the tip.
Drawing tentacle(const Arm& arm, Colour colour) {
  constexpr Point shoulder{6, -8};
  // The curve is made of 24 short lines because a stroke has one width along its length, while the
  // arm must taper.
  constexpr int steps = 24;
  Drawing skin;
  // Kept apart and added at the end, or the next pieces of skin would cover them.
  Drawing suckers;
  Point last = shoulder;
  for (int i = 1; i <= steps; ++i) {
    // Runs from 1/24 to 1, so the last line ends exactly on the tip.
    const float t = static_cast<float>(i) / steps;
    const float u = 1 - t;
    // The Bézier weights add up to 1. Halfway they are 1/8, 3/8, 3/8 and 1/8, so the first
    // cheering arm passes x = (6 + 3 * 60 + 3 * 50 + 62) / 8 = 49.75.
    const Point at = shoulder * (u * u * u) + arm.first * (3 * u * u * t) + arm.second * (3 * u * t * t) +
                     arm.tip * (t * t * t);
    skin += line(last, at).stroke(colour, 19 - 12 * t);
    // Suckers sit at steps 9, 12, 15, 18 and 21, clear of the shoulder and the tip, and shrink
    // along with the arm.
    if (i > 6 && i < steps && i % 3 == 0) suckers += circle(3.6F - 2 * t).fill(colour.lighter(0.6F)).at(at);
    last = at;
  }
  return skin + suckers;
}

Drawing face() {
  Drawing all = Path("M-9 4 Q0 -5 9 4").stroke(palette::ink, 3);
  for (const float side : {-1.0F, 1.0F}) {
    all += circle(9.5F).fill(palette::white).at({14 * side, 20}) +
           circle(5).fill(palette::ink).at({13 * side, 19});
    // The glint is 2 to the right of the pupil in both eyes, not mirrored, as if one light shone
    // on them.
    all += circle(1.8F).fill(palette::white).at({13 * side + 2, 21}) +
           ellipse({11, 7}).fill(palette::white.withAlpha(0.35F)).at({24 * side, 6});
  }
  return all;
}

/// Four arms, and their four mirror images.
Drawing octopus(Colour colour, const std::vector<Arm>& arms, const Drawing& hat) {
  // The web between the arms, without which the shadow would have pinholes.
  Drawing all = ellipse({66, 56}).fill(colour.darker(0.12F)).at({0, -16});
  for (std::size_t i = 0; i < arms.size(); ++i) {
    // Two shades in turn keep neighbouring arms apart where they overlap.
    const Drawing arm = tentacle(arms[i], i % 2 == 0 ? colour : colour.darker(0.12F));
    // Mirrored about x = 0, the middle of the head, so the arms are given for the right side
    // alone.
    all += arm + arm.transformed(Transform::scaling(-1, 1, {}));
  }
  // Head and hat come after the arms, so that the head hides the shoulders.
  all += ellipse({76, 74}).fill(colour).at({0, 20}) + face() + hat.standingOn({0, 46});
  return all.outlined(colour.darker(0.4F), 1.8F);
}

Drawing crown() {
  return polygon({{-20, 0}, {-26, 30}, {-11, 17}, {0, 34}, {11, 17}, {26, 30}, {20, 0}}, 2)
      .fill(palette::yellow, palette::orange, 2)
      .with(circle(4).fill(palette::red), {0, -8});
}

Drawing topHat() {
  return rectangleOver({-18, 0, 36, 38}, 4).fill(palette::navy) +
         rectangleOver({-18, 7, 36, 8}).fill(palette::yellow) +
         rectangleOver({-32, 0, 64, 7}, 3).fill(palette::navy);
}

// The hats alternate between crown and top hat, so a hat narrows the choice to two and the arms
// must settle it.
std::vector<Drawing> octopuses() {
  const Drawing cheering = octopus(palette::purple,
                                   {{{60, -10}, {50, 40}, {62, 74}},
                                    {{70, -26}, {76, 10}, {86, 42}},
                                    {{40, -46}, {80, -36}, {88, -6}},
                                    {{10, -56}, {40, -60}, {56, -48}}},
                                   crown());
  const Drawing standing = octopus(palette::orange,
                                   {{{56, -14}, {40, -70}, {62, -70}},
                                    {{40, -30}, {26, -80}, {44, -84}},
                                    {{22, -40}, {14, -80}, {26, -92}},
                                    {{6, -40}, {4, -70}, {8, -94}}},
                                   topHat());
  const Drawing curtsying = octopus(palette::pink,
                                    {{{90, -24}, {100, 34}, {66, 16}},
                                     {{60, -56}, {110, -44}, {88, -20}},
                                     {{30, -76}, {84, -80}, {64, -54}},
                                     {{0, -80}, {44, -96}, {32, -70}}},
                                    crown());
  const Drawing swimming = octopus(palette::teal,
                                   {{{60, -20}, {20, -56}, {50, -84}},
                                    {{40, -40}, {14, -60}, {34, -96}},
                                    {{24, -40}, {6, -70}, {19, -104}},
                                    {{4, -40}, {8, -70}, {5, -110}}},
                                   topHat());
  // Turned with its hat already on, so the two tilt together.
  std::vector<Drawing> all{cheering, standing, curtsying, swimming.rotated(48)};
  // Fitting to 176 within a box of 180 leaves a margin of at least 2 on either side.
  for (Drawing& one : all) one = one.trimmed().fitted({176, 176}).sized({180, 180});
  return all;
}

void draw(Sheet& sheet) {
  const Drawing plate = card({220, 226});
  const std::vector<Drawing> pictures = octopuses();
  std::vector<Drawing> shadows;
  std::vector<Drawing> pairs;
  for (const Drawing& picture : pictures) {
    // The shadow comes from the finished picture and goes in at the same index, so the two share
    // number and pose. The pair below reads it with back(), so this push must come first.
    shadows.push_back(picture.silhouette());
    pairs.push_back(
        column({plate.with(picture, {0, 4}), arrow({}, {0, -54}), plate.with(shadows.back(), {0, 4})}, 8));
  }
  // The octopuses stand a little to the right of their plates' points.
  sheet.picture("level80_Object-background.png", plate.moved({7, 0}).around({}));
  sheet.pictures("level80_Octopas-%d.png", pictures);
  sheet.pictures("level80_Octopas-%d_Shadow.png", shadows);
  sheet.hint(80, row(pairs, 24), "Same hat? Then look at the arms.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
