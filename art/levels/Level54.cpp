// Level 54: a fairy-tale castle, sawn into seven.

#include "Classes/levels/drag/Level54Layout.h"
#include "art/kit/Kit.h"
#include "art/motifs/Interlock.h"
#include "art/shell/Scenery.h"

namespace art {
namespace {

using namespace quillby::level54;

// Paints one scene, cuts it along seven interlocking outlines, and makes from it the loose pieces,
// a faint guide, the full picture and the hint. Sky, meadow and castle are painted in the
// coordinates of view, from back to front, and cropped to it before the cutting. The cells, the
// layout's places and the numbered piece pictures all go by the same index, so their orders belong
// together.
constexpr Rect view{320, 190, 390, 362};
constexpr float seamX = 497;
constexpr Colour stone = rgb(0xF6E9FF);
constexpr Colour slate = rgb(0x5B4A9E);

constexpr Rect leftCell(float bottom, float top) { return {view.x, bottom, seamX - view.x, top - bottom}; }
constexpr Rect rightCell(float bottom, float top) {
  return {seamX, bottom, view.maxX() - seamX, top - bottom};
}

/// The seams and knobs are set so that the pieces' boxes stay apart where they wait beside the picture.
std::vector<Path> outlines() {
  constexpr float reach = 18;
  // Each entry gives a point on a seam and the way its knob bulges. The numbers repeat the seams
  // below, such as 428 and 312 on the left, so a seam and its knob have to be moved together.
  const std::vector<SeamKnob> knobs{{{408, 428}, {0, reach}},    {{408, 312}, {0, -reach}},
                                    {{604, 369}, {0, reach}},    {{604, 262}, {0, -reach}},
                                    {{seamX, 511}, {-reach, 0}}, {{seamX, 398}, {-reach, 0}},
                                    {{seamX, 340}, {reach, 0}},  {{seamX, 225}, {reach, 0}}};
  std::vector<Path> all;
  // The left column is split at 312 and 428, the right one at 262, 369 and 465. Each column fills
  // view from 190 to 552 without a gap. All cells get the same list of knobs, so both sides of a
  // seam are cut from the same data.
  for (const Rect cell : {leftCell(312, 428), leftCell(428, 552), leftCell(190, 312), rightCell(465, 552),
                          rightCell(190, 262), rightCell(262, 369), rightCell(369, 465)}) {
    all.push_back(interlocking(cell, knobs));
  }
  return all;
}

Drawing archway(Size size, Colour colour) {
  // The origin is the centre of the round top, not the foot. For a size of 14 by 24 the radius is
  // 7, the top lies at 7 and the base at 7 - 24 = -17, which gives the full height of 24.
  const float radius = size.width / 2;
  return Path()
      .moveTo({-radius, radius - size.height})
      .arcAround({}, radius, -90, 90)
      .lineTo({radius, radius - size.height})
      .close()
      .fill(colour);
}

Drawing tower(Point foot, Size size, Colour roof) {
  const float half = size.width / 2;
  const float top = size.height;
  // The roof's height follows the tower's width: a tower 56 wide and 160 high has its tip at
  // 224.4. With its foot at 280, the flag ends near 522, still inside the view, which ends at 552.
  const float tip = top + size.width * 1.15F;
  Drawing all = rectangleOver({-half, 0, size.width, top}).fill(rightwards(stone, stone.darker(0.16F)));
  // The pole starts 6 below the tip, and the roof drawn after it hides that end.
  all += line({0, tip - 6}, {0, tip + 16}).stroke(slate, 2.5F);
  all += polygon({{1, tip + 18}, {24, tip + 11}, {1, tip + 4}}, 2).fill(palette::yellow);
  all += polygon({{-half - 9, top}, {0, tip}, {half + 9, top}}, 5)
             .fill(rightwards(roof.lighter(0.15F), roof.darker(0.15F)));
  return (all + archway({14, 24}, slate).at({0, top - 26})).moved(foot);
}

Drawing castle() {
  Drawing all = tower({545, 280}, {56, 160}, palette::red);
  all += tower({492, 280}, {38, 112}, palette::purple) + tower({598, 280}, {38, 112}, palette::purple);
  Drawing wall = rectangleOver({455, 272, 180, 72}).fill(stone.darker(0.05F));
  for (int i = 0; i < 6; ++i) {
    // The six battlements reach from 472 to 618, exactly the space between the two blue towers.
    // They sink 3 into the wall's top at 344, and the outline is added after the loop so that it
    // goes round wall and battlements as one shape.
    const float x = 480 + 26 * static_cast<float>(i);
    wall += rectangle({16, 14}, 2).fill(stone.darker(0.05F)).at({x, 348});
    wall += rectangle({16, 7}, 2).fill(stone.darker(0.18F)).at({x, i % 2 == 0 ? 328.0F : 300.0F});
  }
  all += wall.outlined(stone.darker(0.25F), 1.5F);
  // Both arches share one foot, so the smaller door leaves a slate rim of 6 at each side and 7
  // above.
  all += archway({54, 62}, slate).standingOn({545, 272}) +
         archway({42, 55}, palette::brown).standingOn({545, 272});
  all += line({545, 274}, {545, 325}).stroke(palette::brown.darker(), 2);
  // The blue towers come last because they cover the ends of the wall.
  return all + tower({450, 270}, {44, 96}, palette::blue) + tower({640, 270}, {44, 96}, palette::blue);
}

Drawing skyline() {
  Drawing all = rectangleOver(view).fill(downwards(rgb(0xFFC9DE), rgb(0xFFF6C9)));
  float radius = 222;
  for (const Colour band : {palette::red, palette::orange, palette::yellow, palette::green, palette::blue}) {
    // The radius shrinks by 10 while the stroke is 10.5 wide, so neighbouring bands overlap
    // slightly and no sky shows between them.
    all += arc(radius, -95, 95).moved({545, 290}).stroke(band.lighter(0.25F), 10.5F);
    radius -= 10;
  }
  all += icon("sun", 74).at({664, 510}) + cloud(80).at({612, 492}) + cloud(96).at({352, 372});
  return all + icon("dragon", 98).mirrored().at({388, 494}) + icon("dove", 44).at({684, 424});
}

Drawing meadow() {
  // The ground reaches down to 186, past the lower edge of view at 190, so cropping leaves no bare
  // strip.
  Drawing all =
      Path("M320 186 V320 Q370 346 440 300 Q600 290 710 330 V186 Z").fill(palette::green.lighter(0.4F));
  all +=
      icon("evergreen-tree", 66).standingOn({350, 312}) + icon("evergreen-tree", 56).standingOn({394, 306});
  all += icon("deciduous-tree", 62).standingOn({692, 290});
  all += Path("M320 186 V262 Q540 306 710 258 V186 Z").fill(palette::green);
  all += Path("M523 274 Q520 236 452 186 H530 Q572 236 567 274 Z").fill(rgb(0xFFE2A0));
  all += ellipse({130, 46}).fill(rgb(0x7FD6F5), palette::paleBlue, 4).at({640, 218});
  all += icon("swan", 52).at({658, 230}) + icon("lotus", 26).at({600, 215});
  all += icon("horse", 84).mirrored().at({388, 238});
  return all + icon("mushroom", 26).at({336, 207}) + icon("tulip", 30).at({462, 236});
}

void draw(Sheet& sheet) {
  const Drawing scene = (skyline() + meadow() + castle()).cropped(view);
  const Drawing frame = woodenSurround(view, 14);
  const std::vector<Path> cuts = outlines();
  std::vector<Drawing> pieces;
  Drawing solved;
  for (std::size_t i = 0; i < cuts.size(); ++i) {
    // places needs an entry for each outline. The pieces are summed just as they are, without
    // being moved, to make the solved picture.
    pieces.push_back(sawnPiece(scene, cuts[i]).around(places[i]));
    solved += pieces.back();
  }
  // Guide and full picture have the same frame and the same centre, so one can take the other's
  // place without a jump.
  sheet.picture("Level54_Refrence-Image.png", (paleGuide(scene.faded(0.4F), cuts) + frame).around(pictureAt));
  sheet.picture("Level54_Full-Image.png", (scene + frame).around(pictureAt));
  sheet.pictures("Level54_Cut-Part-%d.png", pieces);
  sheet.hint(54, solved + frame, "Match each piece to the faint picture.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
