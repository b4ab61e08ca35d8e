// Level 82: bath time at the jungle pool, in twenty pieces. Every missing one continues an animal or a tree.

#include <array>

#include "Classes/levels/drag/Level82Layout.h"
#include "art/kit/Kit.h"
#include "art/levels/scenes/Props.h"
#include "art/motifs/Interlock.h"
#include "art/shell/Scenery.h"

namespace art {
namespace {

using namespace palette;
using namespace props;
using namespace quillby::level82;

// Paints one jungle scene and saws it into twenty pieces. jungle() and pool() make the land, which
// is the guide on the board; animals() and undergrowth() are laid over it before the sawing, so
// they appear on the pieces but not on the board. outlines() gives the cuts and cellOf() the grid
// beneath them, and draw() turns each cut into a full piece and a small one for the panel. Scene,
// grid and frame share the coordinates of view, with y growing upwards.
constexpr int columns = 4;
constexpr int rows = 5;
constexpr Size cellSize{144, 99};
// 576 by 495, so it reaches from 72 to 648 across and from 127 to 622 upwards.
constexpr Rect view{72, 127, cellSize.width* columns, cellSize.height* rows};
constexpr Colour leafGreen = rgb(0x2FA85A);
constexpr Colour water = rgb(0x45BDF0);

Rect cellOf(int index) {
  const int column = index % columns;
  const int row = index / columns;
  // Rows count down from the top while y grows upwards: cell 0 starts at 72, 523 and cell 19 at
  // 504, 127.
  return {view.x + cellSize.width * static_cast<float>(column),
          view.maxY() - cellSize.height * static_cast<float>(row + 1), cellSize.width, cellSize.height};
}

// Lists one knob for each inner seam and hands the whole list to each cell, so that the two cells
// at a seam are cut by the same knob and fit together. The paths come out in the order of
// cellOf().
std::vector<Path> outlines() {
  constexpr float reach = 18;
  // Which way the knob on each piece's right side points. Neighbours on the panel have little room for knobs.
  constexpr std::array<float, jigsaw.size()> rightward{-1, 1, -1, 0, 1,  -1, 1, 0,  -1, 1,
                                                       1,  0, -1, 1, -1, 0,  1, -1, 1,  0};
  std::vector<SeamKnob> knobs;
  for (int i = 0; i < columns * rows; ++i) {
    const Rect cell = cellOf(i);
    // Alternates like a chessboard: cell 0 has 1, while cell 1 beside it and cell 4 below it have
    // -1.
    const float upward = (i + i / columns) % 2 == 0 ? 1 : -1;
    // Zero stands in the last column, whose right side is the edge of the picture.
    if (rightward[i] != 0) knobs.push_back({{cell.maxX(), cell.centre().y}, {reach * rightward[i], 0}});
    // The bottom row has no seam below it.
    if (i / columns < rows - 1) knobs.push_back({{cell.centre().x, cell.y}, {0, reach * upward}});
  }
  std::vector<Path> all;
  all.reserve(jigsaw.size());
  for (int i = 0; i < columns * rows; ++i) all.push_back(interlocking(cellOf(i), knobs));
  return all;
}

/// Leaves that fan out from `root` between two angles.
Drawing fronds(Point root, float length, float from, float to, Colour colour) {
  Drawing all;
  for (int i = 0; i < 5; ++i) {
    // Both ends are included: 85 to 185 gives 85, 110, 135, 160 and 185.
    const float angle = from + (to - from) * static_cast<float>(i) / 4;
    const Colour shade = i % 2 == 0 ? colour : colour.lighter(0.18F);
    const Drawing leaf = Path("M0 0 Q34 55 0 100 Q-34 55 0 0 Z").fill(shade) +
                         line({0, 8}, {0, 80}).stroke(shade.darker(0.2F), 2.5F);
    // The leaf is 100 long before scaling. Its middle goes half a length out along the angle,
    // which brings its foot to root.
    all += leaf.scaled(length / 100).rotated(angle).at(root + polar(length / 2, angle));
  }
  return all;
}

Drawing jungle() {
  // The paler trees look further away and are added first, behind the darker row.
  const Drawing farTrees = lined(bush(170, rgb(0xA5E3B4)), {90, 420}, {640, 400}, 5) +
                           slab({72, 300, 576, 100}, rgb(0xA5E3B4)) +
                           lined(bush(150, rgb(0x6FCB8C)), {60, 345}, {660, 345}, 6);
  // The trunk starts at x = 60 and rises to 630, both outside view; the crop in draw() trims it.
  const Drawing tree = shape("M60 290 H122 Q92 320 98 500 Q100 560 116 630 H60 Z", bark) +
                       shape("M92 512 Q200 550 348 532 V540 Q200 566 92 536 Z", bark) +
                       fronds({84, 622}, 120, 85, 185, leafGreen) +
                       fronds({190, 630}, 70, 100, 250, leafGreen.darker(0.12F)) +
                       fronds({344, 536}, 30, 20, 150, leafGreen);
  return slab(view, downwards(rgb(0x86D8FF), rgb(0xFFFBD0))) + glow({470, 590}, 150, cream) + farTrees +
         shape("M72 127 V316 Q220 336 380 316 Q520 304 648 322 V127 Z", downwards(rgb(0xB4E26A), green)) +
         tree + bush(84, leafGreen).standingOn({90, 276}) + fronds({652, 626}, 70, 180, 275, leafGreen);
}

Drawing pool() {
  const Path shore(
      "M170 120 Q130 200 270 216 Q340 226 366 262 Q420 298 490 268 Q520 220 590 200 Q650 170 600 120 Z");
  // The wedge reaches 26 from the middle, past the pad's edge at 23, so the notch is open.
  const Drawing pad = oval({}, {46, 15}, leafGreen).without(polygon({{0, 0}, {26, -10}, {26, 2}}));
  // The frog stands on the first pad, so the two must move together.
  return shore.fill(downwards(water.lighter(0.35F), water), rgb(0xFFE9B0), 9) +
         strokes("M410 232 h60 M424 223 h32 M470 146 h44 M384 152 h30", white.withAlpha(0.7F), 3) +
         copies(pad, {{470, 178}, {530, 166}, {396, 196}}) + icon("frog", 36).standingOn({470, 177});
}

Drawing eye(Point at) { return oval(at, {11, 14}, ink) + dot(at + Point{2, 3}, 2.2F, white); }

/// It blows a fountain from its raised trunk.
Drawing elephant() {
  constexpr Colour hide = rgb(0x93A9DC);
  // foot is the lower left corner of the leg, and three toenails are spread over its width of 44.
  const auto leg = [](Point foot, Colour colour) {
    return slab({foot.x, foot.y, 44, 100}, colour, 12) +
           lined(sector(6, -90, 90).fill(cream), foot + Point{11, 4}, foot + Point{35, 4}, 3);
  };
  // Thin white streaks lie on the blue jets. The jets start at 420, 496, at the tip of the trunk
  // in head, so trunk and fountain must move together.
  const Drawing fountain =
      strokes("M420 496 Q420 610 378 574 M420 496 Q424 640 478 572 M420 496 Q436 580 470 540", water, 9) +
      strokes("M420 500 Q420 600 392 582 M421 500 Q426 616 462 588", white, 2.5F) +
      copies(shape("M0 9 C10 -8 -10 -8 0 9 Z", water).scaled(1.6F),
             {{372, 556}, {488, 552}, {478, 520}, {494, 496}, {468, 484}, {484, 452}});
  // The far legs are darker and stand 12 higher than the near ones, which gives depth. The big
  // oval comes last and hides the tops of the legs.
  const Drawing body = leg({152, 256}, hide.darker(0.15F)) + leg({206, 256}, hide.darker(0.15F)) +
                       strokes("M112 370 Q90 360 92 330", hide, 6) + oval({92, 324}, {12, 20}, navy) +
                       leg({118, 244}, hide) + leg({240, 244}, hide) + oval({204, 356}, {200, 140}, hide);
  const Drawing head =
      dot({304, 424}, 60, hide) +
      shape("M330 388 C400 368 442 420 434 494 H406 C408 450 390 430 352 452 Z", hide) +
      slab({402, 488, 36, 12}, hide.darker(0.12F), 6) +
      strokes("M410 466 h12 M404 448 l11 -5 M392 436 l7 -9", hide.darker(0.2F), 2.5F) +
      shape("M286 466 C230 510 190 450 214 400 C232 356 292 370 286 420 Z", hide.darker(0.14F)) +
      shape("M274 456 C238 482 212 446 228 408 C240 380 278 390 274 420 Z", rgb(0xF7BCD2)) + eye({324, 446}) +
      oval({312, 410}, {22, 14}, pink.withAlpha(0.6F)) + strokes("M318 394 Q330 380 346 390", ink, 3);
  // The fountain is added before the head, so that the trunk covers the place where it starts.
  return oval({204, 248}, {220, 24}, shadow) + fountain + body + head;
}

Drawing giraffe() {
  constexpr Colour coat = rgb(0xFFC84A);
  constexpr Colour patch = rgb(0xD9822B);
  const Drawing body = oval({578, 366}, {104, 70}, coat) + shape("M527 370 L558 562 H584 L584 384 Z", coat) +
                       strokes("M542 356 L538 246 M612 356 L618 246", coat, 14);
  const Drawing patches = copies(regularPolygon(5, 12, 4).fill(patch), {{576, 530},
                                                                        {556, 502},
                                                                        {576, 474},
                                                                        {550, 448},
                                                                        {572, 420},
                                                                        {544, 398},
                                                                        {576, 382},
                                                                        {552, 358},
                                                                        {608, 378},
                                                                        {588, 350},
                                                                        {620, 350}});
  const Drawing head = strokes("M562 584 L560 604 M576 584 L580 603", coat, 6) +
                       copies(dot({}, 5.5F, bark), {{560, 606}, {580, 605}}) +
                       ellipse({30, 14}).fill(coat).rotated(-25).at({600, 582}) +
                       oval({566, 568}, {52, 44}, coat) + oval({540, 558}, {42, 32}, rgb(0xFFE6B8)) +
                       eye({566, 573}) + dot({529, 563}, 2.2F, bark) +
                       strokes("M530 552 Q542 546 551 554", bark, 2.5F);
  // The order sets the depth, from the far legs forward to the head. The patches are cut to the
  // body, since one such as that at 620, 350 would stick out past the belly. The hooves stand at
  // 538, 562, 594 and 618 across, where the legs' strokes end, and must follow them.
  return oval({578, 240}, {116, 16}, shadow) +
         strokes("M560 350 L562 252 M596 350 L594 252", coat.darker(0.14F), 12) +
         strokes("M586 556 V400", patch, 9) + strokes("M626 378 Q638 360 636 334", patch, 4) + body +
         patches.within(body) +
         copies(slab({0, 0, 16, 11}, bark, 3), {{538, 243}, {562, 249}, {594, 249}, {618, 243}}) + head;
}

/// Up to its chin in the pool.
Drawing hippo() {
  // Drawn about its own origin, unlike the elephant and the giraffe, so animals() has to move it
  // into the pool.
  constexpr Colour hide = rgb(0xB08AD6);
  return oval({0, -22}, {150, 22}, white.withAlpha(0.5F)) +
         copies(dot({}, 10, hide).with(dot({}, 5, pink)), {{-28, 50}, {28, 50}}) +
         oval({0, 22}, {76, 70}, hide) + slab({-52, -26, 104, 48}, hide.lighter(0.3F), 22) + eye({-15, 34}) +
         eye({15, 34}) + copies(oval({}, {9, 7}, hide.darker(0.4F)), {{-20, 9}, {20, 9}}) +
         copies(slab({0, 0, 9, 9}, white, 3), {{-14, -14}, {14, -14}}) +
         strokes("M-30 -5 Q0 -16 30 -5", ink, 3);
}

Drawing animals() {
  // Standing points lean on other drawings: the monkey's 156, 416 is on the elephant's back and
  // the parrot's 280, 536 on the branch in jungle(). Move one and the other must follow.
  return giraffe() + elephant() + icon("monkey", 90).mirrored().standingOn({156, 416}) +
         icon("parrot", 78).mirrored().standingOn({280, 536}) + icon("flamingo", 146).standingOn({452, 232}) +
         hippo().moved({290, 162});
}

Drawing undergrowth() {
  // The fronds are rooted at y = 120, below view, so they grow in from the lower edge once the
  // scene is cropped.
  return fronds({100, 120}, 104, -40, 80, leafGreen.darker(0.12F)) +
         fronds({630, 120}, 96, -85, 30, leafGreen.darker(0.12F)) + icon("hibiscus", 52).at({130, 162}) +
         icon("hibiscus", 44).at({604, 156});
}

/// Small enough to stay clear of its neighbours, on a box that a finger can hit.
Drawing panelPicture(const Drawing& piece) {
  // A cell of 144 by 99 comes to about 65 by 45 before its knobs. The outline follows the scaling,
  // so it is not scaled down too.
  const Drawing small = piece.trimmed().scaled(0.45F).outlined(white, 2);
  return small.sized({small.size().width, 70});
}

void draw(Sheet& sheet) {
  const Drawing land = (jungle() + pool()).cropped(view);
  // Cropped again, because animals and plants added to the cropped land can reach outside view.
  const Drawing scene = (land + animals() + undergrowth()).cropped(view);
  const Drawing frame = woodenSurround(view, 12);
  const std::vector<Path> cuts = outlines();
  // Made from the land alone, so the board does not show where the animals go.
  const Drawing board = paleGuide(land, cuts);
  Drawing solved;
  std::vector<Drawing> pieces;
  std::vector<Drawing> panelPictures;
  for (std::size_t i = 0; i < cuts.size(); ++i) {
    const Drawing piece = sawnPiece(scene, cuts[i]);
    // cuts[i] and jigsaw[i] must mean the same piece, so the layout has to keep the order of
    // cellOf().
    pieces.push_back(piece.trimmed().around(jigsaw[i].place));
    panelPictures.push_back(panelPicture(piece));
    // Puts the sawn pieces back together for the hint.
    solved += piece;
  }
  const Drawing advice = row({arrow({}, {-44, 0}, {.width = 7}), outlinedText("Drag them across", 24)}, 10);
  sheet.pictures("L82_Part %d_Use.png", pieces);
  sheet.pictures("L82_Cutted Part %d_Penal.png", panelPictures);
  sheet.picture("L82_Puzzle-Frame.png", (board + frame).trimmed().around(frameAt));
  sheet.picture("L82_Penal.png", advice.at({panelAt.x - 10, 338}).around(panelAt));
  // The level keeps the border off the screen, so a small one will do.
  sheet.picture("Level82_Jigshow-Borde.png", frame.scaled(0.2F));
  sheet.hint(82, solved + frame, "Build each animal up from its feet.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
