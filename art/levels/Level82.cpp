// Level 82: a jungle of twenty pieces. Each missing one has something of its own to know it by.

#include <array>

#include "Classes/levels/drag/Level82Layout.h"
#include "art/kit/Kit.h"
#include "art/levels/Interlock.h"
#include "art/shell/Scenery.h"

namespace art {
namespace {

using namespace quillby::level82;

constexpr int columns = 4;
constexpr int rows = 5;
constexpr Size cellSize{144, 99};
constexpr Rect view{72, 127, cellSize.width* columns, cellSize.height* rows};
constexpr Colour leafGreen = rgb(0x2FA85A);
constexpr Colour bark = rgb(0x9A6340);

Rect cellOf(int index) {
  const int column = index % columns;
  const int row = index / columns;
  return {view.x + cellSize.width * static_cast<float>(column),
          view.maxY() - cellSize.height * static_cast<float>(row + 1), cellSize.width, cellSize.height};
}

std::vector<Path> outlines() {
  constexpr float reach = 21;
  // Which way the knob on each piece's right side points. Neighbours on the panel have little room for knobs.
  constexpr std::array<float, jigsaw.size()> rightward{-1, 1, -1, 0, 1,  -1, 1, 0,  -1, 1,
                                                       1,  0, -1, 1, -1, 0,  1, -1, 1,  0};
  std::vector<SeamKnob> knobs;
  for (int i = 0; i < columns * rows; ++i) {
    const Rect cell = cellOf(i);
    const float upward = (i + i / columns) % 2 == 0 ? 1 : -1;
    if (rightward[i] != 0) knobs.push_back({{cell.maxX(), cell.centre().y}, {reach * rightward[i], 0}});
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
    const float angle = from + (to - from) * static_cast<float>(i) / 4;
    const Colour shade = i % 2 == 0 ? colour : colour.lighter(0.18F);
    const Drawing leaf = Path("M0 0 Q34 55 0 100 Q-34 55 0 0 Z").fill(shade) +
                         line({0, 8}, {0, 80}).stroke(shade.darker(0.2F), 2.5F);
    all += leaf.scaled(length / 100).rotated(angle).at(root + polar(length / 2, angle));
  }
  return all;
}

Drawing distantLand() {
  Drawing all = rectangleOver(view).fill(downwards(rgb(0x9FE3FF), rgb(0xFFFBD0)));
  all += icon("sun", 78).at({432, 576}) + cloud(84).at({486, 548});
  all += Path("M72 127 V420 Q150 470 220 430 Q300 480 380 440 L648 440 V127 Z").fill(rgb(0x9ADFA8));
  all += Path("M350 300 L372 450 Q380 500 410 502 H456 Q490 500 500 450 L520 300 Z").fill(rgb(0xA79BB8));
  all += Path("M72 127 V350 Q200 380 340 345 Q500 330 648 365 V127 Z").fill(rgb(0x6CCF72));
  all += Path("M405 503 H461 L468 335 H398 Z").fill(downwards(rgb(0xC9F2FF), rgb(0x5CC8F5)));
  for (const float x : {416.0F, 433.0F, 450.0F}) {
    all += line({x, 494}, {x, 345})
               .stroke(palette::white.withAlpha(0.8F), {.width = 3, .dash = x - 396, .gap = 14});
  }
  all += Path("M385 340 H480 Q540 300 490 250 Q450 200 520 127 H230 Q350 200 350 260 Q340 320 385 340 Z")
             .fill(downwards(rgb(0x5CC8F5), rgb(0x2FA6E6)), rgb(0xFFE2A0), 7);
  return all + cloud(104).at({433, 344}) + fronds({384, 482}, 36, -80, 30, leafGreen) +
         fronds({482, 482}, 36, -30, 80, leafGreen);
}

Drawing trees() {
  Drawing all = Path("M72 300 H116 Q84 330 104 622 H72 Z").fill(bark) +
                Path("M648 300 H616 Q642 330 622 622 H648 Z").fill(bark);
  all +=
      Path("M90 505 Q200 545 340 528").stroke(bark, 12) + Path("M636 520 Q580 540 528 532").stroke(bark, 10);
  all += Path("M90 420 Q150 440 205 428").stroke(bark, 11);
  all +=
      fronds({84, 622}, 120, 85, 185, leafGreen) + fronds({190, 630}, 70, 100, 250, leafGreen.darker(0.12F));
  all += fronds({648, 626}, 74, 180, 275, leafGreen) + fronds({336, 529}, 30, 20, 150, leafGreen);
  return all + icon("banana", 44).at({150, 556});
}

Drawing animals() {
  Drawing all = icon("parrot", 88).at({286, 568}) + icon("owl", 70).at({572, 568}) +
                icon("monkey", 84).mirrored().at({150, 472});
  all += icon("butterfly", 54).rotated(15).at({286, 478}) + icon("giraffe", 180).standingOn({596, 322});
  all += icon("tiger", 108).mirrored().at({146, 368}) + icon("elephant", 112).mirrored().at({288, 370});
  all += icon("flamingo", 104).at({436, 368}) + icon("hippopotamus", 116).at({568, 262});
  all += icon("zebra", 70).mirrored().at({272, 268}) +
         recolouredIcon("snake", 70, palette::purple).mirrored().at({150, 262});
  return all + icon("duck", 66).at({410, 180}) + icon("lotus", 42).at({424, 274});
}

Drawing undergrowth() {
  return fronds({100, 120}, 104, -40, 80, leafGreen.darker(0.12F)) +
         fronds({214, 120}, 72, -70, 60, leafGreen) +
         fronds({620, 120}, 96, -85, 30, leafGreen.darker(0.12F)) + icon("hibiscus", 52).at({150, 162}) +
         recolouredIcon("hibiscus", 48, palette::orange).at({566, 158});
}

/// Half size, on a box that a finger can hit and that stays clear of its neighbours.
Drawing panelPicture(const Drawing& piece) {
  const Drawing small = piece.trimmed().scaled(0.5F);
  return small.sized({small.size().width, 75});
}

void draw(Sheet& sheet) {
  const Drawing scene = (distantLand() + trees() + animals() + undergrowth()).cropped(view);
  const Drawing frame = woodenSurround(view, 15);
  const std::vector<Path> cuts = outlines();
  std::vector<Drawing> pieces;
  std::vector<Drawing> panelPictures;
  Drawing solved;
  for (std::size_t i = 0; i < cuts.size(); ++i) {
    pieces.push_back(sawnPiece(scene, cuts[i]).around(jigsaw[i].place));
    panelPictures.push_back(panelPicture(pieces.back()));
    solved += pieces.back();
  }
  sheet.pictures("L82_Part %d_Use.png", pieces);
  sheet.pictures("L82_Cutted Part %d_Penal.png", panelPictures);
  sheet.picture("L82_Puzzle-Frame.png", (paleGuide(scene, cuts) + frame).around(frameAt));
  sheet.picture("L82_Penal.png", tray({304, 532}).at({845, 371}).around(panelAt));
  // The level keeps the border off the screen, so it need not be stored at full size.
  sheet.picture("Level82_Jigshow-Borde.png", frame.scaled(0.25F));
  sheet.hint(82, solved + frame, "Find each animal in the pale picture.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
