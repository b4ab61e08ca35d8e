/*
 * Traces jigsaw outlines and draws what goes with them: the cut pieces, the guide beneath and the
 * frame around. A cell is walked clockwise, and its sides pick their own knobs from the common
 * list. Since a knob is placed by its foot and reach and not by the walk, both cells at a seam
 * trace the same curve, one as a bump and the other as a hollow.
 */
#include "art/motifs/Interlock.h"

#include <algorithm>
#include <array>

#include "art/kit/Shapes.h"

namespace art {
namespace {

// Takes the knobs by value, because it filters and sorts its own copy.
void traceSide(Path& path, Point from, Point to, std::vector<SeamKnob> knobs) {
  const float length = distance(from, to);
  // A foot lies on the side if its distances to both ends add up to the length. On a side of 100,
  // a foot at 40 gives 40 + 60 and stays, and one 5 off the line gives 100.5 and goes. The
  // tolerance is for rounding.
  std::erase_if(knobs, [&](const SeamKnob& knob) {
    return distance(from, knob.foot) + distance(knob.foot, to) > length + 0.01F;
  });
  // The path must meet the knobs in walking order or it would run back over itself. The neighbour
  // walks the seam the other way and needs the opposite order.
  std::ranges::sort(knobs, {}, [&](const SeamKnob& knob) { return distance(from, knob.foot); });
  for (const auto& [foot, reach] : knobs) {
    // Maps knob units to the picture: x runs along the side, y along `reach`, both as long as
    // `reach`. A knob therefore takes up 0.6 of its reach on either side of its foot. The control
    // points at 1.14 pull the top of the curve to about 1, which is `reach` itself.
    const Transform on{(to - from) * (distance({}, reach) / length), reach, foot};
    path.lineTo(on({-0.6F, 0}))
        .curveTo(on({-0.1F, 0}), on({-0.56F, 0.3F}), on({-0.56F, 0.56F}))
        .curveTo(on({-0.56F, 1.14F}), on({0.56F, 1.14F}), on({0.56F, 0.56F}))
        .curveTo(on({0.56F, 0.3F}), on({0.1F, 0}), on({0.6F, 0}));
  }
  path.lineTo(to);
}

}  // namespace

Path interlocking(Rect cell, const std::vector<SeamKnob>& knobs) {
  const std::array<Point, 4> corners{
      {{cell.x, cell.maxY()}, {cell.maxX(), cell.maxY()}, {cell.maxX(), cell.y}, {cell.x, cell.y}}};
  Path path;
  path.moveTo(corners[0]);
  for (int i = 0; i < 4; ++i) traceSide(path, corners[i], corners[(i + 1) % 4], knobs);
  return path.close();
}

Drawing sawnPiece(const Drawing& scene, const Path& outline) {
  // The line is added before the cut, so its outer half goes and 1 of its width of 2 stays inside
  // the piece.
  return (scene + outline.stroke(palette::white.withAlpha(0.45F), 2)).cutOut(outline);
}

Drawing paleGuide(const Drawing& scene, const std::vector<Path>& outlines) {
  Drawing guide = rectangleOver(scene.box()).fill(palette::cream) + scene.faded(0.22F);
  for (const Path& outline : outlines) guide += outline.stroke(palette::edge.darker(0.3F), 2);
  // Lines along the border reach beyond the scene, and cropping keeps the guide to the scene's own
  // box.
  return guide.cropped(scene.box());
}

Drawing woodenSurround(Rect window, float width) {
  constexpr Colour wood = rgb(0xE0A15C);
  const Path outside = rectangleOver(grown(window, width), width + 4);
  // From the bottom up: a shadow, the thickness of the wood, its lit face and a dark inner rim.
  const Drawing frame = outside.moved({0, -8}).fill(palette::shadow) +
                        outside.moved({0, -5}).fill(wood.darker(0.3F)) +
                        outside.fill(downwards(wood.lighter(0.25F), wood)) +
                        rectangleOver(grown(window, 3), 4).fill(wood.darker(0.35F));
  // The opening is cut last, through all the layers, and half a unit smaller than the window, so
  // the frame overlaps the edge of what lies inside.
  return frame.without(rectangleOver(grown(window, -0.5F)));
}

}  // namespace art
