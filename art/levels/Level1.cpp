// Level 1: a battery lights a lamp through two wires, a curly red one above and a striped blue one below.

#include <array>

#include "Classes/levels/drag/Level1Layout.h"
#include "art/kit/Kit.h"

namespace art {
namespace {

using namespace palette;
using namespace quillby::level1;

constexpr Size tileSize{147, 192};
constexpr Rect board{188, 148, 620, 420};
constexpr float midline = 359;
constexpr float batteryX = 96;
constexpr float lampX = 904;

/// One row of the board. Its wire meets the board's sides near the midline, and swings outwards between them.
struct Lane {
  Colour wire;
  Colour ground;
  bool striped;
  float outwards;      ///< 1 for the upper row, -1 for the lower.
  const char* middle;  ///< The wire of the two middle tiles, as the upper row would carry it.
};

constexpr std::array lanes{
    Lane{red, rgb(0xFFF0B8), false, 1,
         "M-80 48 H-56 C0 48 36 20 36 -14 C36 -62 -36 -62 -36 -14 C-36 20 0 48 56 48 H80"},
    Lane{rgb(0x1F6FE0), rgb(0xD9F3FF), true, -1,
         "M-80 48 H-62 C-36 48 -54 -14 -27 -14 C-4 -14 -20 40 0 40 C20 40 4 -14 27 -14 C54 -14 36 48 62 48 "
         "H80"}};

const Lane& laneOf(int slot) { return lanes[slot / 4]; }

Drawing cable(const Path& path, const Lane& lane) {
  const Drawing core = path.stroke(lane.wire.darker(0.35F), 22) + path.stroke(lane.wire, 16);
  if (lane.striped) return core + path.stroke(white, {.width = 16, .dash = 6, .gap = 16, .sharp = true});
  return core + path.moved({0, 2}).stroke(lane.wire.lighter(0.5F), 4);
}

/// The wire across the tile that belongs on `slot`, about that tile's centre.
Path wireOf(int slot) {
  const Lane& lane = laneOf(slot);
  const bool isEnd = slot % 4 == 0 || slot % 4 == 3;
  const Path shape(isEnd ? "M-80 -48 H-52 C14 -48 -14 48 52 48 H80" : lane.middle);
  return shape.transformed(Transform::scaling(slot % 4 == 3 ? -1 : 1, lane.outwards, {}));
}

Drawing wireTile(int slot) {
  const Lane& lane = laneOf(slot);
  const Drawing wire = cable(wireOf(slot), lane).shadowed(4).cropped(Rect::around({}, tileSize));
  return tile(tileSize, lane.ground) + wire;
}

Drawing face(bool happy) {
  Drawing all;
  for (const float side : {-1.0F, 1.0F}) {
    all += ellipse({13, 17}).fill(ink).at({side * 19, 8}) + circle(2.6F).fill(white).at({side * 19 + 2, 12});
    all += ellipse({16, 10}).fill(pink.withAlpha(0.75F)).at({side * 33, -8});
  }
  if (happy) return all + Path("M-14 -8 C-13 -30 13 -30 14 -8 Z").fill(ink, ink, 3);
  return all + Path("M-11 -11 Q0 -22 11 -11").stroke(ink, 4.5F);
}

Drawing battery() {
  const Path body = rectangle({108, 190}, 20);
  const Drawing paint = body.fill(green) + rectangleOver({-54, 45, 108, 50}).fill(red) +
                        rectangleOver({-54, -95, 108, 44}).fill(lanes[1].wire) +
                        rectangleOver({-45, -80, 9, 160}, 4.5F).fill(white.withAlpha(0.3F));
  const Drawing signs = Path("M-12 70 H12 M0 58 V82 M-12 -73 H12").stroke(white, 7);
  return rectangleOver({-21, 88, 42, 22}, 7).fill(rgb(0xDDE3EE), ink, 4) + paint.clipped(body) +
         body.stroke(ink, 4) + signs + face(true).moved({0, 2});
}

/// The lamp, with the middle of its base on the origin.
Drawing lamp(bool lit) {
  const Path glass("M-29 30 C-29 66 -68 78 -68 128 C-68 218 68 218 68 128 C68 78 29 66 29 30 Z");
  Drawing all;
  for (int ray = -2; lit && ray <= 2; ++ray) {
    const float angle = 42.0F * static_cast<float>(ray);
    all += line(polar(86, angle), polar(110, angle)).moved({0, 128}).stroke(yellow, 10);
  }
  all += glass.fill(lit ? downwards(yellow.lighter(0.5F), yellow) : downwards(white, rgb(0xFFF0B8)), ink, 4);
  all += arc(50, -70, -25).moved({0, 128}).stroke(lit ? white : paleBlue, 8) + face(lit).moved({0, 118});
  all += rectangleOver({-15, -42, 30, 24}, 9).fill(ink) + rectangle({66, 62}, 12).fill(rgb(0xC5CDDC), ink, 4);
  return all + Path("M-31 8 L31 14 M-31 -13 L31 -7").stroke(ink.withAlpha(0.45F), 4);
}

/// The battery, the lamp and the empty board between them, which shows where the wires should run.
Drawing circuit(bool lit) {
  // Each half of the rim has the colour of the wire that belongs there.
  const Drawing upperRim = tile(board.size(), lanes[0].wire.lighter(0.15F)).at(board.centre());
  Drawing all = tile(board.size(), lanes[1].wire.darker(0.15F)).at(board.centre()) +
                upperRim.cropped({board.x, midline, board.width, board.maxY() - midline});
  all += rectangleOver({200, 163, 596, 393}, 12).fill(navy.darker(0.25F));
  for (int slot = 0; slot < 8; ++slot) {
    const Drawing trace = wireOf(slot).stroke(laneOf(slot).wire.lighter(0.4F), {.width = 6, .dash = 12});
    all += (skySlot({139, 180}) + trace.cropped(Rect::around({}, {132, 180}))).at(slotPoints[slot]);
  }
  // The leads end flush with the tiles, whose wires carry on from there.
  const auto lead = [](const char* path, const Lane& lane) {
    return cable(Path(path), lane).outlined(white, 3).without(rectangleOver({201, 160, 594, 400}));
  };
  all += lead("M96 460 C96 530 168 524 168 460 C168 424 176 410 206 410", lanes[0]);
  all += lead("M96 272 C96 196 168 200 168 260 C168 294 176 308 206 308", lanes[1]);
  all += lead("M790 410 C850 410 812 359 880 359", lanes[0]);
  all += lead("M790 308 C836 308 826 256 868 256 C896 256 904 280 904 326", lanes[1]);
  return all + battery().moved({batteryX, midline}) + lamp(lit).moved({lampX, midline});
}

Drawing howToPlay() {
  return card({150, 84}, row({icon("backhand-index-pointing-up", 40), text("Drag to\nswap!", 25)}, 6))
      .at({897, 188});
}

void draw(Sheet& sheet) {
  std::vector<Drawing> tiles;
  Drawing solved = circuit(true);
  for (int slot = 0; slot < 8; ++slot) solved += tiles.emplace_back(wireTile(slot)).at(slotPoints[slot]);

  sheet.picture("Level1_Frame.png", (circuit(false) + howToPlay()).around(boardCentre));
  sheet.pictures("Level1_Block-%d.png", tiles);
  sheet.hint(1, solved, "Drag one tile onto another to swap them.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
