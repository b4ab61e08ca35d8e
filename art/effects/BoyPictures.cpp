/*
 * Draws a cartoon boy, his quill and his book as separate pictures and hands them over in one map,
 * keyed by name. Here y runs upwards, and a part is drawn round its own joint, so that it can turn
 * there without further offsets. Where two sides match, the side with positive x is drawn and
 * paired() adds the other; what differs between the sides is added outside that call. In a sum,
 * later drawings lie over earlier ones, so the order of terms is the order of painting. The eye
 * pictures are made to be stacked, whites first, then pupils, then lids, and take their places
 * from eyeX so that they fit.
 */
#include "art/effects/BoyPictures.h"

#include "art/kit/Kit.h"

namespace art {
namespace {

using palette::ink;
using palette::white;

constexpr Colour skin = rgb(0xFFCFA3);
constexpr Colour skinShade = rgb(0xF0A878);
constexpr Colour hair = rgb(0x7A4128);
constexpr Colour hairShade = rgb(0x5E2F1E);
constexpr Colour hairShine = rgb(0xA5623B);
constexpr Colour shirt = rgb(0xF8473A);
constexpr Colour shirtShade = rgb(0xD42F33);
constexpr Colour denim = rgb(0x2B3C78);
constexpr Colour lips = rgb(0x8C2438);

Drawing fill(std::string_view outline, Colour colour) { return Path(outline).fill(colour); }
Drawing stroke(std::string_view line, Colour colour, float width) { return Path(line).stroke(colour, width); }
Drawing oval(Point centre, Size size, Colour colour) { return ellipse(size).at(centre).fill(colour); }

/// The drawing and its reflection in the bone's axis.
Drawing paired(const Drawing& right) { return right + right.transformed(Transform::scaling(-1, 1, {})); }

// ---- The head, from the neck

Drawing quill() {
  const Path vane("M0 14 C-20 34 -18 74 4 104 C12 92 16 82 17 72 L9 66 L18 62 C19 42 12 24 0 14 Z");
  // A rough block over one side of the vane. Clipping gives it the vane's own edge, notch
  // included, so the outline is kept in one place.
  const Drawing shade = fill("M0 10 Q-3 60 4 106 H30 V10 Z", palette::orange);
  return (vane.fill(palette::yellow) + shade.clipped(vane) +
          stroke("M2 -12 Q-3 40 2 84", palette::cream, 3.5F))
      .transformed(Transform::turning(24, {}));
}

Drawing head() {
  // The ear spans x 70 to 102 and the head is 84 wide on each side, so the head must be painted
  // after the ears to cover their inner part.
  const Drawing ear = oval({86, 56}, {32, 38}, skin) + stroke("M88 65 Q97 58 89 47", skinShade, 4);
  return paired(ear) +
         fill("M0 0 C56 0 84 18 84 66 C84 124 56 150 0 150 C-56 150 -84 124 -84 66 C-84 18 -56 0 0 0 Z",
              skin);
}

Drawing backHair() { return fill("M-84 56 C-108 108 -84 160 -4 160 C80 162 106 112 84 56 Z", hairShade); }

Drawing fringe() {
  // The outer edge runs from -83, 66 to 83, 66, one unit inside the widest points of the head, so
  // that hair and skin meet there without a gap.
  const Path shape(
      "M-83 66 C-104 110 -90 160 -36 172 C-42 178 -50 181 -58 182 C-42 192 -20 188 -8 179 C-8 186 -4 193 4 "
      "197 "
      "C6 188 12 181 22 177 C84 170 104 114 83 66 C76 78 72 92 70 108 C60 112 52 119 46 128 "
      "C36 114 20 108 2 108 C8 113 11 118 12 124 C-8 110 -40 106 -68 112 C-72 94 -76 78 -83 66 Z");
  // The darker line starts at 46, 128, which is a corner of the outline above. If that corner
  // moves, the line has to move with it.
  return shape.fill(hair) + stroke("M-62 142 Q-48 158 -24 160", hairShine, 7) +
         stroke("M-9 160 L-4 160", hairShine, 7) + stroke("M46 128 Q47 142 38 153", hairShade, 3.5F);
}

// ---- The face, from between the eyes

constexpr float eyeX = 36;

// The opening is 38 by 42 and the white behind it 40 by 44, so a lid cut with this shape overlaps
// the white by one unit all round and leaves no seam.
Path eyeShape() { return ellipse({38, 42}).at({eyeX, 0}); }

/// Skin over the whole eye.
Drawing lid() { return oval({eyeX, 0}, {46, 50}, skin); }

Drawing pupils() {
  // Built round the origin and placed afterwards.
  const Drawing pupil = oval({}, {27, 31}, rgb(0x6B3A22)) + oval({0, 1}, {19, 22}, ink) +
                        oval({5, 7}, {10, 10}, white) + oval({-5, -6}, {4.5F, 4.5F}, white);
  // Copied by moving, not by paired(), so that the highlights fall on the same side in both eyes.
  // The centres are at -34 and 34, two units nearer the nose than the eyes.
  return pupil.moved({2 - eyeX, 0}) + pupil.moved({eyeX - 2, 0});
}

/// Skin round an open eye too, which hides the pupil where it rolls past the rim.
Drawing openLid() { return lid().without(eyeShape()) + stroke("M18 7 C23 26 49 26 54.5 6", hairShade, 4); }

Drawing loweredLid() {
  // The rim of the lid, left open so that it can be used twice: closed over the top as a clip for
  // the skin, and as it stands for the line. It rises to 12.75 in the middle, and skin covers the
  // eye from there up; the closing box at x 10 to 62 and y 28 clears the lid's oval on the other
  // sides.
  const std::string edge = "M17 0 C24 17 48 17 55 0";
  return lid().without(eyeShape()) + lid().clipped(Path(edge + " H62 V28 H10 V0 Z")) +
         stroke(edge, hairShade, 4);
}

Drawing cheeksAndNose() {
  const Drawing freckles = oval({48, -25}, {3, 3}, skinShade.darker(0.1F)) +
                           oval({56, -23}, {3, 3}, skinShade.darker(0.1F)) +
                           oval({53, -30}, {3, 3}, skinShade.darker(0.1F));
  return paired(oval({52, -26}, {26, 17}, rgb(0xFF8F85).withAlpha(0.6F)) + freckles) +
         oval({0, -15}, {17, 12}, skinShade);
}

Drawing openMouth(const Path& shape) {
  // Tongue and teeth are placed from the box, so they follow a mouth of another height. For the
  // grin, from -51 to -28, the tongue's top is at -37 and the teeth reach down to -36. Both spill
  // over the outline, and the clip trims them.
  const Rect box = shape.box();
  const Drawing inside = oval({0, box.y + 3}, {30, 22}, rgb(0xFF7B8A)) +
                         rectangle({32, 13}, 5).at({0, box.maxY() - 1.5F}).fill(white);
  return shape.fill(lips) + inside.clipped(shape);
}

// ---- The body, from the hips

Drawing torso() {
  const Path shape(
      "M-22 120 C-44 118 -54 108 -54 88 L-57 8 Q-57 -2 -46 -4 Q0 -10 46 -4 Q57 -2 57 8 L54 88 C54 108 44 118 "
      "22 120 Z");
  Drawing stripes;
  // The stripes run to 60 on each side, past the shirt's widest 57, and are clipped to it below.
  // They sag to 11, 45 and 79 in the middle.
  for (const float y : {0.0F, 34.0F, 68.0F}) {
    stripes += Path("M-60 16 Q0 6 60 16").moved({0, y}).stroke(palette::orange, 10);
  }
  // The last two ovals stay unclipped because they have to stand above the shirt's top at 120,
  // reaching 135 and 136.
  return shape.fill(shirt) + stripes.clipped(shape) + oval({0, 116}, {60, 38}, palette::cream) +
         oval({0, 120}, {42, 32}, skinShade);
}

Drawing upperArm() {
  // The sleeve bulges 16.5 above the joint, which keeps the shoulder round as the arm swings. The
  // skin starts below the joint, hidden under the sleeve.
  return stroke("M0 -10 V-56", skin, 25) + fill("M-17 0 C-17 22 17 22 17 0 L18 -27 H-18 Z", shirtShade) +
         stroke("M-15 -27 H15", palette::cream, 8);
}

/// Edged, so that it shows against the upper arm when the elbow is bent.
Drawing forearm() { return stroke("M0 -6 V-38", skinShade, 26) + stroke("M0 0 V-38", skin, 23); }

/// The shape with a line round it, except at the wrist, where it runs into the forearm.
Drawing edgedHand(const Drawing& shape) {
  // The order matters: the line goes round the whole shape first, and the skin then paints over it
  // at the wrist.
  return shape.outlined(skinShade, 1.5F) + stroke("M0 8 V0", skin, 22);
}

Drawing openHand() {
  // Palm and fingers are joined before the line is drawn, so that it follows the hand as a whole.
  return edgedHand(oval({0, -12}, {31, 30}, skin) +
                   stroke("M-10 -16 L-19 -31 M-4 -18 L-7 -38 M4 -18 L5 -39", skin, 10) +
                   stroke("M8 -12 L22 -23", skin, 11));
}

/// Seen from the thumb, with the palm against the other hand's.
Drawing flatHand() {
  return edgedHand(fill("M-11 2 C-15 -14 -6 -38 5 -41 Q11 -41 11 -34 V2 Z", skin)) +
         stroke("M-3 -8 Q-3 -22 4 -23 Q8 -22 8 -14", skinShade, 2);
}

/// Both legs, from the ground.
Drawing legs() {
  const Drawing leg = stroke("M27 84 V34", skin, 27) + rectangleOver({12, 20, 30, 26}, 5).fill(white) +
                      stroke("M14 39 H40", shirt, 4) +
                      fill("M9 6 C7 22 13 30 27 29 C46 32 66 24 67 6 Z", palette::yellow) +
                      stroke("M34 26 L31 20 M43 25 L40 19", white, 3.5F) + stroke("M11 4 H65", white, 9);
  // Laid over the leg, whose top at 84 is hidden behind the hem. The two halves meet on the axis
  // from 88 up, and the gap between the legs begins below that.
  const Drawing shorts =
      fill("M0 124 H52 L56 72 H6 L0 88 Z", denim) + stroke("M10 71 H52", denim.lighter(0.25F), 10);
  return paired(leg + shorts) + stroke("M0 120 V90", denim, 4);
}

// ---- The book, from the middle of its spine. Its covers face us and its pages face him.

Drawing openBook() {
  // The cover is painted last, so the pages show just where they rise above it.
  const Drawing half = fill("M0 30 C12 50 36 54 60 55 L62 0 H0 Z", palette::cream) +
                       stroke("M3 33 C16 45 36 48 60 49", palette::edge, 1.5F) +
                       polygon({{0, 31}, {68, 45}, {68, -33}, {0, -47}}, 5).fill(palette::purple);
  // The same finger lines twice, 12.5 wide in shade and 9.5 in skin, which leaves an edge of 1.5
  // on each side. The oval between them hides that edge where the fingers join the hand.
  const Drawing fingers = stroke("M70 2 L55 3 M71 -8 L53 -8 M70 -18 L56 -18", skinShade, 12.5F) +
                          oval({70, -8}, {22, 33}, skin) +
                          stroke("M70 2 L55 3 M71 -8 L53 -8 M70 -18 L56 -18", skin, 9.5F);
  const Drawing emblem = star(17).rotated(-10).at({29, 4}).fill(palette::yellow, palette::yellow, 3);
  const Drawing blurb =
      stroke("M-50 24 L-18 18 M-44 11 L-18 6 M-38 -2 L-18 -6", palette::purple.lighter(0.5F), 4);
  // The spine covers the join of the halves. Emblem and blurb differ between front and back, so
  // they are not paired, and the fingers come last to grip the covers from outside.
  return paired(half) + stroke("M0 27 V-43", palette::purple.darker(0.3F), 13) + emblem + blurb +
         paired(fingers);
}

/// The leaf that he turns, which shows above the covers.
Drawing leaf() { return Path("M0 28 C8 54 32 66 56 66 L58 20 Z").fill(white, palette::edge, 1.5F); }

/// The book put down on the ground.
Drawing closedBook() {
  // The pages end 2 units short of the cover on one side and 10 on the other, which leaves room
  // for the spine.
  return rectangleOver({-48, 0, 96, 30}, 9).fill(palette::purple) +
         rectangleOver({-38, 6, 84, 18}, 6).fill(palette::cream) +
         stroke("M-28 12 H44 M-28 18 H44", palette::edge, 1.5F) +
         fill("M14 16 H28 V-4 L21 1 L14 -4 Z", shirt);
}

Drawing clapMarks() {
  const Drawing sparks =
      star(12, 4, 0.4F).at({34, 16}).fill(white) + star(7, 4, 0.4F).at({52, 30}).fill(palette::yellow);
  return paired(sparks);
}

}  // namespace

// The keys are what slots and cues refer to when this map serves as a puppet's pictures.
// writePuppet() looks them up with at(), which throws for a name that is not here, so a renamed
// picture must be renamed there too.
std::map<std::string, Drawing> boyPictures() {
  return {
      {"shadow", oval({0, 1}, {176, 24}, palette::shadow)},
      {"legs", legs()},
      {"torso", torso()},
      {"upper arm", upperArm()},
      {"forearm", forearm()},
      {"open hand", openHand()},
      {"flat hand", flatHand()},
      {"back hair", backHair()},
      {"quill", quill()},
      {"head", head()},
      {"fringe", fringe()},
      {"whites", paired(oval({eyeX, 0}, {40, 44}, white))},
      {"pupils", pupils()},
      {"lids open", paired(openLid())},
      {"lids low", paired(loweredLid())},
      {"lids shut", paired(lid() + stroke("M20 -3 Q36 -15 52 -3", hairShade, 4.5F))},
      {"lids happy", paired(lid() + stroke("M21 -5 Q36 17 51 -5", hairShade, 5.5F))},
      {"brows", paired(stroke("M23 33 Q35 39 48 32", hair, 5.5F))},
      {"cheeks and nose", cheeksAndNose()},
      {"smile", stroke("M-17 -31 Q0 -47 17 -31", lips, 4.5F)},
      {"grin", openMouth(Path("M-19 -28 Q0 -31 19 -28 C26 -28 18 -51 0 -51 C-18 -51 -26 -28 -19 -28 Z"))},
      {"laugh", openMouth(Path("M-23 -26 Q0 -30 23 -26 C31 -26 22 -56 0 -56 C-22 -56 -31 -26 -23 -26 Z"))},
      {"oh", oval({0, -38}, {15, 18}, lips)},
      {"open book", openBook()},
      {"leaf", leaf()},
      {"closed book", closedBook()},
      {"clap marks", clapMarks()}};
}

}  // namespace art
