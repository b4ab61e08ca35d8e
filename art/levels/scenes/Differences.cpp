/*
 * Turns one scene, its things and their points into the pictures for a spot-the-differences sheet.
 * Everything is laid out in the left copy's coordinates, and moving by toRightCopy gives the
 * matching place on the right. Only solution() puts the things into the scene.
 */
#include "art/levels/scenes/Differences.h"

#include "art/levels/scenes/Props.h"

namespace art {

using namespace quillby::differences;

Drawing Differences::frame() { return card({820, 556}).at(frameAt - Point{0, 2}).around(frameAt); }

Drawing Differences::leftPicture() const { return props::print(scene, window); }

Drawing Differences::rightPicture() const {
  return props::print(scene.moved(toRightCopy), Rect::around(rightPictureAt, window.size()));
}

std::vector<Drawing> Differences::objects() const {
  std::vector<Drawing> pictures;
  for (const Drawing& thing : things) pictures.push_back(thing.around({}).sized({70, 70}));
  return pictures;
}

Drawing Differences::label() const {
  const std::string words = "Find " + std::to_string(things.size()) + " differences";
  return wordTile({340, 52}, words, palette::yellow, 32).at({frameAt.x, 60});
}

std::string Differences::advice() const {
  return std::to_string(things.size()) + " things are missing on the right.";
}

Drawing Differences::solution() const {
  Drawing left = leftPicture();
  // Pairs things[i] with points[i], so points needs at least as many entries as things; the rings
  // follow points alone.
  for (std::size_t i = 0; i < things.size(); ++i) left += things[i].moved(points[i]);
  const Drawing rings = props::copies(ringMark({88, 88}), {points.begin(), points.end()});
  return frame() + left + rightPicture() + rings + rings.moved(toRightCopy);
}

}  // namespace art
