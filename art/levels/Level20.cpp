// Level 20: each panel of a kite is a triangle, and so is each pair of neighbouring panels.

#include <array>

#include "art/kit/Kit.h"
#include "art/shell/Scenery.h"

namespace art {
namespace {

/// The tips of the kite's two sticks, which cross at the origin.
constexpr std::array<Point, 4> tips{{{0, 118}, {120, 0}, {0, -118}, {-220, 0}}};
constexpr std::array colours{palette::red, palette::yellow, palette::green, palette::purple};

Point tip(std::size_t index) { return tips[index % tips.size()]; }
Path panel(std::size_t index) { return polygon({{}, tip(index), tip(index + 1)}); }

std::vector<Path> triangles() {
  std::vector<Path> all;
  for (std::size_t i = 0; i < tips.size(); ++i) all.push_back(panel(i));
  for (std::size_t i = 0; i < tips.size(); ++i) all.push_back(polygon({tip(i), tip(i + 1), tip(i + 2)}));
  return all;
}

/// All of one colour, so that the big triangles are as easy to see as the small ones.
Drawing kite() {
  Drawing cloth;
  for (std::size_t i = 0; i < tips.size(); ++i) cloth += panel(i).fill(palette::yellow, palette::ink, 6);
  return cloth;
}

/// Beads, since bows would be triangles too.
Drawing tail() {
  const std::vector<Point> path{tips.back(), {-262, -8}, {-298, 22}, {-340, 34}, {-376, 6}, {-414, -6}};
  Drawing all = curveThrough(path).stroke(palette::ink, 4);
  for (std::size_t i = 1; i < path.size(); ++i)
    all += circle(11).fill(colours[i % colours.size()]).at(path[i]);
  return all;
}

Drawing inTheWind() {
  constexpr Size size{660, 304};
  const Drawing sky = rectangle({size.width - 24, size.height - 34}, 14)
                          .fill(downwards(palette::paleBlue, palette::paleBlue.lighter(0.5F)));
  const Drawing flying = (tail() + kite()).transformed(Transform::turning(-8, {})).moved({156, 0});
  const Drawing advice = text("Small ones and\nbig ones too!", 28).at({-200, 88});
  return card(
      size,
      (sky + cloud(110).at({-220, -96}) + cloud(80).at({262, -100}) + flying + advice).cropped(sky.box()));
}

Drawing tally() {
  std::vector<Drawing> each;
  for (const Path& triangle : triangles()) {
    const Drawing picked = kite().faded(0.3F) + triangle.fill(palette::orange, palette::ink, 10);
    each.push_back(pictureCard({160, 165}, picked, std::to_string(each.size() + 1)));
  }
  return grid(each, 4, {172, 177});
}

Drawing answer(std::size_t count) { return wordCard({180, 140}, std::to_string(count), 92); }

void draw(Sheet& sheet) {
  const std::size_t count = triangles().size();
  sheet.picture("Level20_Triangle.png", inTheWind());
  sheet.pictures("Level20_main_answer_%d.png",
                 {answer(count - 2), answer(count + 2), answer(tips.size()), answer(count)});
  sheet.hint(20, tally(), "4 small triangles and 4 big ones make 8.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
