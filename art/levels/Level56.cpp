// Level 56: a rainbow over a meadow. The wrong blocks are rainbow too, but their bands run the wrong way.

#include <array>

#include "Classes/levels/drag/Level56Layout.h"
#include "art/kit/Kit.h"
#include "art/shell/Scenery.h"

namespace art {
namespace {

using namespace palette;
using namespace quillby::level56;

// Draws a rainbow landscape with a square missing, the six blocks offered for it, and a hint with
// the square filled. The right block is cut from the scene at gapCentre, where the frame has its
// hole, so it fits without any further adjustment. The others are turned or mirrored copies of it,
// or come from the top of the bare rainbow.
constexpr Rect view = Rect::around(frameCentre - Point{0, 18}, {480, 400});
constexpr Size blockSize{116, 116};
constexpr Point rainbowCentre{545, 255};
constexpr std::array bands{red, orange, yellow, green, blue, purple};

Drawing skyAndRainbow() {
  Drawing all = rectangleOver(view).fill(rgb(0xC9EEFF));
  float radius = 208;
  for (const Colour band : bands) {
    // Strokes of 14.5 at steps of 14 overlap by half a unit, which closes the joins between the
    // bands.
    all += arc(radius, -100, 100).moved(rainbowCentre).stroke(band, {.width = 14.5F, .sharp = true});
    radius -= 14;
  }
  return all;
}

Drawing scene() {
  Drawing all = skyAndRainbow() + icon("sun-with-face", 104).at({356, 512}) + cloud(120).at({690, 520}) +
                cloud(80).at({520, 535});
  all += Path("M280 170 V262 C380 290 480 236 600 250 C680 260 720 276 780 262 V170 Z")
             .fill(green.lighter(0.3F));
  all += Path("M280 170 V214 C420 190 600 250 780 212 V170 Z").fill(green);
  all += icon("horse", 104).standingOn({560, 226}) + icon("butterfly", 44).rotated(20).at({580, 362});
  for (const Point at : {Point{330, 186}, {376, 180}, {690, 186}}) all += icon("tulip", 54).standingOn(at);
  all += icon("sunflower", 76).standingOn({735, 184}) + icon("rabbit", 58).mirrored().standingOn({448, 190});
  return all.clipped(rectangleOver(view, 10));
}

Path cutAt(Point centre) { return rectangleOver(Rect::around(centre, blockSize)); }

/// A block that the rainbow runs through at `centre`.
Drawing block(Point centre) { return skyAndRainbow().cutOut(cutAt(centre)).at({}); }

Drawing framed(const Drawing& picture) {
  // The card is 28 wider and 38 higher than the view and sits 5 lower, so the border is 14 at the
  // top and sides and 24 below.
  return card({view.width + 28, view.height + 38}).at(view.centre() - Point{0, 5}) + picture;
}

void draw(Sheet& sheet) {
  const Drawing right = scene().cutOut(cutAt(gapCentre)).at({});
  // 173 is the middle of the rainbow's thickness, halfway between the radii 208 and 138, so the
  // bands cross the centre of the block.
  const Drawing top = block(rainbowCentre + Point{0, 173});
  std::vector<Drawing> blocks{right.mirrored(), top, right.flipped(), top.rotated(-90), top.flipped()};
  // rightBlock counts from 1 and must lie between 1 and 6. With 3, the right block goes in after
  // the first two, and the remaining three move up one number.
  blocks.insert(blocks.begin() + rightBlock - 1, right);
  sheet.pictures("Level56_Object-%d.png", blocks);

  const Drawing gap =
      cutAt(gapCentre).fill(navy) + skySlot({106, 106}).with(text("?", 64, white)).at(gapCentre);
  sheet.picture("Level56_Frame.png", framed(scene() + gap).around(frameCentre));
  sheet.picture("Level56_Object-Background.png",
                rectangle({138, 138}, 14).fill(navy.darker(0.2F)).scaled(1, 1 / tileStretch));
  sheet.hint(56, row({ticked(right.scaled(1.5F)), framed(scene() + cutAt(gapCentre).dashed(ink, 4))}, 50),
             "Every colour must join up.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
