// Level 94: a bedroom with six toys. Any of them would suit any place, so only memory puts them back.

#include "Classes/levels/mixed/Level94Layout.h"
#include "art/levels/scenes/Props.h"
#include "art/shell/Scenery.h"

namespace art {
namespace {

using namespace props;
using namespace quillby::level94;
using palette::cream;
using palette::white;

// Smaller than the card of 700 by 518 that draw() puts behind it, by 24 across and 30 in height,
// which leaves a border showing.
constexpr Rect window = Rect::around(roomAt, {676, 488});

/// How far below its point each toy stands.
constexpr float toyFoot = 27;

Drawing wallsAndFloor() {
  // Sixteen stripes from 90 to 750 are 660 / 15 = 44 apart, so a stripe of 22 is followed by a gap
  // of 22. The floor reaches 282, just over the wall's lower edge at 280, and the white board
  // covers the join.
  return slab({70, 280, 690, 340}, rgb(0xCDEFE6)) +
         lined(slab({0, 0, 22, 340}, rgb(0xBFE8DE)), {90, 450}, {750, 450}, 16) +
         slab({70, 120, 690, 162}, downwards(rgb(0xDDA468), rgb(0xEDBE84))) +
         strokes(
             "M70 254 H760 M70 226 H760 M70 194 H760 M70 158 H760 M420 254 v26 M300 158 v36 M660 194 v32 "
             "M520 120 v38 M180 120 v38 M700 158 v36",
             timber.withAlpha(0.6F), 1.5F) +
         slab({70, 278, 690, 16}, white) + slab({70, 275, 690, 3}, palette::shadow);
}

Drawing curtainedWindow() {
  constexpr Rect glass{300, 420, 150, 130};
  // The hills are wider than the glass and reach below it, so the view is cropped to the glass
  // before the frame goes round it.
  const Drawing view =
      slab(glass, downwards(rgb(0x6EC6F5), rgb(0xE2F6FF))) + dot({410, 520}, 15, palette::yellow) +
      cloud(50).at({346, 516}) + oval({330, 420}, {160, 70}, rgb(0xA6DB7C)) +
      oval({430, 414}, {160, 70}, palette::green) + icon("deciduous-tree", 40).at({404, 462});
  const Drawing curtain = shape("M278 562 H334 Q330 490 296 462 Q308 430 306 402 H278 Z", rgb(0xFF8C7A)) +
                          strokes("M294 556 Q294 500 286 468 M314 556 Q310 504 292 470", rgb(0xE96F60), 2) +
                          strokes("M279 462 h18", palette::yellow, 6);
  // mirrored() turns the curtain over within its own box, and the move then carries it across: 278
  // to 334 becomes about 416 to 472, as far right of the window's middle at 375 as the first is
  // left of it.
  return view.cropped(glass) + rectangleOver(glass, 3).stroke(white, 9) +
         strokes("M375 420 V550 M300 486 H450", white, 5) + slab({288, 408, 174, 10}, white, 4) + curtain +
         curtain.mirrored().moved({138, 0}) + strokes("M270 563 H480", bark, 6) +
         copies(dot({}, 7, bark), {{268, 563}, {482, 563}});
}

Drawing bed() {
  const Drawing quiltStar = star(9).fill(palette::yellow);
  const Drawing quilt = shape("M176 326 Q176 338 190 338 H356 Q372 338 372 320 V256 H176 Z", rgb(0x5C8FE8));
  // The rows hold 4, 3 and 4 stars about 43 apart, and the middle row starts 21 further in, so its
  // stars fall between those above and below. The pillow comes before the quilt, which overlaps
  // its edge.
  return oval({238, 226}, {320, 22}, palette::shadow) + slab({104, 246, 272, 24}, timber) +
         slab({106, 268, 266, 46}, white, 10) +
         shape("M110 308 Q106 326 112 346 Q146 348 180 334 V308 Z", rgb(0xFFD86B)) +
         strokes("M120 336 q10 -2 16 -8", rgb(0xE8B640), 2) + quilt +
         lined(quiltStar, {220, 320}, {348, 320}, 4) + lined(quiltStar, {241, 297}, {327, 297}, 3) +
         lined(quiltStar, {220, 274}, {348, 274}, 4) + slab({170, 254, 28, 86}, rgb(0xA9C7FA), 9) +
         slab({92, 224, 18, 146}, timber.darker(0.1F), 6) +
         slab({368, 224, 18, 116}, timber.darker(0.1F), 6) +
         copies(dot({}, 12, timber), {{101, 374}, {377, 344}});
}

/// Books of several heights, side by side.
Drawing books(int count) {
  constexpr std::array colours{palette::red, palette::blue, palette::yellow, palette::purple, palette::green};
  Drawing all;
  for (int i = 0; i < count; ++i) {
    // i * 2 % 3 runs 0, 2, 1 and repeats, so the heights run 36, 30, 33. Books are 11 wide and 12
    // apart, which leaves a gap of 1, and the colours start again after five. A count of zero
    // gives an empty drawing.
    const Size size{11, 36 - 3 * static_cast<float>(i * 2 % 3)};
    all += rectangle(size, 2)
               .fill(colours[i % colours.size()])
               .with(slab({0, 0, 7, 3}, cream), {0, 7})
               .standingOn({12 * static_cast<float>(i), 0});
  }
  return all;
}

Drawing wallShelf() {
  // The books stand at 422, the top of the board at 413 + 9. The cactus stands at 432, inside the
  // pot, which is added after it and reaches 436 to hide its foot.
  return shape("M124 416 h20 l-20 -20 Z M230 416 h-20 l20 -20 Z", timber.darker(0.15F)) +
         slab({104, 413, 146, 9}, timber, 4) + books(2).standingOn({124, 422}) +
         icon("cactus", 28).standingOn({231, 432}) + shape("M221 436 h20 l-3 -14 h-14 Z", palette::orange);
}

Drawing desk() {
  const Drawing lamp = glow({0, 46}, 52, rgb(0xFFF3B0)) + strokes("M0 2 V40", bark, 4) +
                       slab({-14, 0, 28, 6}, bark, 3) +
                       shape("M-22 34 L-12 64 H12 L22 34 Z", palette::orange);
  // The lamp's base is at the origin, so moving it to 333 stands it on the desk top, which ends at
  // 324 + 9.
  return oval({510, 268}, {180, 12}, palette::shadow) + lamp.moved({458, 333}) +
         copies(slab({0, 0, 10, 60}, timber.darker(0.1F), 3), {{440, 297}, {582, 297}}) +
         slab({436, 300, 150, 26}, timber) +
         copies(slab({0, 0, 62, 17}, cream, 4).with(dot({}, 3, palette::red)), {{476, 312}, {546, 312}}) +
         slab({426, 324, 170, 9}, timber.lighter(0.2F), 4);
}

Drawing bookcase() {
  constexpr Colour paint = rgb(0x9B7BD4);
  constexpr Colour inside = rgb(0xF1E9FF);
  // The body goes in first and the openings over it, with 5 units of it left between them as
  // shelves. Eight books take 7 * 12 + 11 = 95 of the opening's 102, and the two lower openings
  // stay empty.
  return oval({671, 254}, {146, 14}, palette::shadow) + slab({612, 252, 118, 212}, paint, 4) +
         slab({607, 459, 128, 9}, paint.darker(0.15F), 4) + slab({620, 418, 102, 38}, inside, 3) +
         books(8).scaled(1, 0.92F).standingOn({671, 418}) + slab({620, 354, 102, 59}, inside, 3) +
         slab({620, 290, 102, 59}, inside, 3) +
         slab({620, 260, 102, 23}, paint.lighter(), 4).with(dot({}, 4, cream));
}

Drawing rug() {
  constexpr Point middle{500, 200};
  return oval(middle, {330, 104}, palette::teal) + oval(middle, {296, 88}, cream) +
         oval(middle, {266, 74}, rgb(0xFFD98A)) + ellipse({180, 44}).at(middle).dashed(white);
}

Drawing toyBlocks() {
  const auto block = [](const char* letter, Colour colour) {
    return rectangle({28, 28}, 4).fill(colour).with(text(letter, 22, white));
  };
  // Blocks of 28 with centres 30 apart leave a gap of 2, and the top one, at 29, clears the others
  // by 1.
  return block("A", palette::red).at({0, 29}) + block("B", palette::blue).at({-15, 0}) +
         block("C", palette::green).at({15, 0});
}

Drawing bedroom() {
  const Drawing drawingPinnedUp =
      rectangle({70, 58}, 2).fill(white).with(icon("rainbow", 40)).with(dot({}, 3.5F, palette::red), {0, 26});
  // Walls and hangings come first and the rug before the furniture, so that the bed overlaps it.
  // The cat and the small things follow because they lie in front.
  const Drawing room = wallsAndFloor() + curtainedWindow() + bunting({70, 612}, {300, 616}, 30, 8) +
                       bunting({460, 616}, {756, 612}, 30, 10) + drawingPinnedUp.rotated(5).at({548, 478}) +
                       wallShelf() + rug() + bed() + desk() + bookcase() + standing(toyBlocks(), {160, 146}) +
                       standing(recolouredIcon("cat", 74, rgb(0x8791A8)).mirrored(), {284, 142}) +
                       standing(icon("yarn", 30), {350, 140}) + icon("crayon", 30).rotated(30).at({470, 196});
  // A pale spot marks each toy's place, so that an empty room still shows where things go.
  return room + copies(circle(26).fill(white.withAlpha(0.8F), palette::purple.lighter(0.4F), 2),
                       {roomPoints.begin(), roomPoints.end()});
}

void draw(Sheet& sheet) {
  // Index i stands for the same toy in roomPoints, panelPoints and both lists of pictures. Too
  // many names would not compile, but too few would leave null pointers at the end.
  const std::array<const char*, thingCount> toys{"teddy-bear",  "locomotive", "sauropod",
                                                 "alarm-clock", "automobile", "soccer-ball"};
  const Drawing room = card({700, 518}).at(roomAt - Point{0, 3}) + print(bedroom(), window);
  Drawing panel = tray({220, 518}).at(panelAt - Point{6, 1});
  Drawing solution = room;
  std::vector<Drawing> inRoom;
  std::vector<Drawing> onPanel;
  for (int i = 0; i < thingCount; ++i) {
    // The foot goes to 2 - 27 = -25, so a toy 54 high reaches from 25 below its point to 29 above
    // it. The solution uses this same drawing, so its toys keep that stance.
    const Drawing toy = icon(toys[i], 54).standingOn({0, 2 - toyFoot});
    inRoom.push_back(toy.around({}));
    // An outline of 3 on both sides makes 66 into 72, which still fits the common box of 76.
    onPanel.push_back(icon(toys[i], 66).outlined(white, 3).sized({76, 76}));
    panel += dot(panelPoints[i], 41, white.withAlpha(0.14F));
    // A ring of radius 33 covers the pale spot of 26 that bedroom() leaves at the same point.
    solution +=
        circle(33).fill(white, palette::green, 4).at(roomPoints[i]) + toy.scaled(0.9F).at(roomPoints[i]);
  }
  // The room's picture carries its own frame, which saves a second one of the same size.
  sheet.picture("level94_Background-Frame.png", blank({2, 2}));
  sheet.picture("level94_Background.png", room.around(roomAt));
  sheet.picture("level94_Penal.png", panel.around(panelAt));
  sheet.pictures("level94_Use Object-%d.png", inRoom);
  sheet.pictures("level94_Penal-Object-%d.png", onPanel);
  sheet.hint(94, solution);
}

// Passes draw on at start-up; its place after the function matters, since the name has to be
// declared first.
const Registration registration{draw};

}  // namespace
}  // namespace art
