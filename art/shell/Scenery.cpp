/*
 * Draws the scenery and ornaments that several screens share. Hills are laid out in the
 * coordinates of the backdrop, and a finished scene is cropped and narrowed by backgroundPicture.
 * The other pieces are drawn about the origin, for the caller to place.
 */
#include "art/shell/Scenery.h"

#include "art/kit/Kit.h"

namespace art {
namespace {

using namespace palette;

// At height 60 the sharpened wood is 9 * 10 / 25 = 3.6 wide to each side, which is where the lead
// starts, so that their edges run on in one line.
Drawing pencil() {
  return rectangle({18, 90}).fill(yellow) + rectangle({6, 90}).at({6, 0}).fill(yellow.darker(0.15F)) +
         polygon({{-9, 45}, {9, 45}, {0, 70}}).fill(sand) +
         polygon({{-3.6F, 60}, {3.6F, 60}, {0, 70}}).fill(ink);
}

Drawing ruler() {
  Drawing stick = rectangle({26, 110}, 3).fill(teal.lighter(0.35F));
  for (float y = 44; y > -50; y -= 11) stick += line({-12, y}, {-3, y}).stroke(teal.darker(0.4F), 2);
  return stick;
}

Drawing book() {
  return rectangle({66, 90}, 6).fill(blue) + rectangle({12, 90}, 5).at({-27, 0}).fill(blue.darker(0.25F)) +
         rectangle({34, 14}, 3).at({5, 26}).fill(cream);
}

}  // namespace

Drawing backgroundPicture(const Drawing& scene) {
  // The scale is five sixths, across only: a circle 60 across comes out 50 wide and 60 high.
  return scene.cropped(backdrop).scaled(1280 / backdrop.width, 1);
}

// At least two heights are needed, since the width is divided by the number of gaps between them.
// The land reaches past the backdrop at the sides and below, so that its ends are cropped away.
Path hills(const std::vector<float>& heights) {
  const Rect reach = grown(backdrop, 10);
  const float step = reach.width / static_cast<float>(heights.size() - 1);
  std::vector<Point> crest;
  for (const float height : heights)
    crest.push_back({reach.x + step * static_cast<float>(crest.size()), height});
  return curveThrough(crest).lineTo({reach.maxX(), reach.y}).lineTo({reach.x, reach.y}).close();
}

Drawing cloud(float width, Colour colour) {
  // One path with one fill, so that overlapping puffs do not show in a translucent colour.
  const Path puffs =
      rectangle({200, 46}, 23) + circle(30).at({-42, 18}) + circle(42).at({8, 28}) + circle(26).at({55, 14});
  return puffs.fill(colour).scaled(width / 200).at({});
}

Drawing sparkle(float radius, Colour colour) {
  return Path("M0 10 Q1.5 1.5 10 0 Q1.5 -1.5 0 -10 Q-1.5 -1.5 -10 0 Q-1.5 1.5 0 10 Z")
      .scaled(radius / 10)
      .fill(colour);
}

Drawing rays(float radius, int count, Colour colour) {
  // Each beam fills half its step: 12 beams have a step of 30, and the first runs from -7.5 to
  // 7.5.
  const float step = 360 / static_cast<float>(count);
  Path beams;
  for (int i = 0; i < count; ++i) {
    const float middle = step * static_cast<float>(i);
    beams = beams + sector(radius, middle - step / 4, middle + step / 4);
  }
  return beams.around({}).fill(outwards(colour, colour.withAlpha(0)));
}

Drawing ribbon(Size size, Colour colour, const Drawing& words) {
  const float half = size.height / 2;
  const float end = size.width / 2;
  const float drop = half * 0.45F;
  // For 320 x 80, half is 40 and drop 18: the tail hangs 18 lower than the front, and its tips
  // reach 212 from the middle. The dark triangle is the fold, which runs 2 up behind the front so
  // that no gap shows.
  const Drawing tail = polygon({{end - half, half},
                                {end + half * 1.3F, half},
                                {end + half * 0.7F, 0},
                                {end + half * 1.3F, -half},
                                {end - half, -half}},
                               4)
                           .fill(colour.darker(0.2F))
                           .moved({0, -drop}) +
                       polygon({{end - half, -half - drop}, {end, -half + 2}, {end - half, -half + 2}})
                           .fill(colour.darker(0.5F));
  const Drawing front = rectangle(size, 8).fill(downwards(colour.lighter(0.15F), colour));
  return (tail + tail.transformed(Transform::scaling(-1, 1, {})) + front.with(words)).around({});
}

Drawing schoolBag() {
  const Colour cloth = rgb(0xF2544F);
  const Colour seam = cloth.darker(0.25F);
  // The contents are drawn first, so that the bag's body hides their lower ends.
  Drawing bag = book().rotated(-8).at({-8, 82}) + pencil().rotated(-20).at({-56, 86}) +
                ruler().rotated(16).at({46, 82});
  for (const float side : {-1.0F, 1.0F}) bag += rectangle({40, 76}, 15).at({side * 80, -46}).fill(seam);
  bag += Path(
             "M-82 -72 V20 C-82 66 -60 78 -30 78 H30 C60 78 82 66 82 20 V-72 Q82 -98 56 -98 H-56 Q-82 -98 "
             "-82 -72 Z")
             .fill(downwards(cloth, cloth.darker(0.1F)));
  const Path flap("M-82 34 C-80 68 -58 78 -30 78 H30 C58 78 80 68 82 34 Q82 6 52 6 H-52 Q-82 6 -82 34 Z");
  bag += flap.moved({0, -6}).fill(seam) + flap.fill(cloth.lighter(0.18F));
  for (const float side : {-1.0F, 1.0F}) {
    bag += rectangle({16, 50}, 7).at({side * 42, 14}).fill(navy) +
           rectangle({22, 17}, 4).at({side * 42, 10}).stroke(yellow, 4.5F);
  }
  const Drawing pocket = tile({112, 64}, yellow, star(19).fill(white)).at({0, -55});
  // What sticks out at the top shifts the middle, so the finished bag is centred anew.
  return (bag + pocket).trimmed().at({});
}

}  // namespace art
