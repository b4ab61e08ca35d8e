// The drawing kit: the one header that a sheet needs.
//
// SHEETS. A source file under art/ is a sheet: it writes a few assets, and is named after its file.
//
//     #include "art/kit/Kit.h"
//
//     namespace art {
//     namespace {
//
//     void draw(Sheet& sheet) {
//       const Drawing car = iconCard({220, 190}, "automobile", "Car");
//       sheet.picture("Level51_Car.png", car);
//       sheet.hint(51, row({icon("cat"), arrow({}, {70, 0}), ticked(car)}), "CAT - T + R = CAR");
//     }
//
//     const Registration registration{draw};
//
//     }  // namespace
//     }  // namespace art
//
// `ninja -C build assets` redraws the sheets that changed; `build/quillby-art OUTDIR Level51` redoes one.
// What several sheets share goes in art/motifs/, or beside them as a source with a header of the same name.
// Make drawings inside functions: a global one would be made on every run, for every sheet.
//
// DRAWINGS. Units and directions are the game's: design units, y up, angles clockwise. A `Drawing` is a value
// with a box, and behaves like a sprite: it starts centred on the origin, `at` puts its centre on a point,
// and `a + b` lays b over a. A picture is exactly the drawing's box, which is also its hit area; change that
// with `sized`, `padded` or `around`. A sum's box holds all its parts, so its centre shifts as it grows:
// `moved` keeps a figure's own origin, and `a.with(b)` keeps a's box.
//
//   A board whose cells line up with the level's points: draw it in screen coordinates, and say where the
//   game puts its sprite.
//
//     Drawing board = card({420, 400}).at({520, 390});
//     for (const Point cell : cells) board += slot({90, 90}).at(cell);
//     sheet.picture("Board.png", board.around(boardPosition));
//
//   Pieces of a scene: draw the scene once, in screen coordinates, and cut each piece where it belongs.
//
//     const Path shape = jigsawPiece(Rect::around(target, {150, 150}), {.right = 1, .bottom = -1});
//     sheet.picture("Piece.png", scene.cutOut(shape).around(target));
//     sheet.picture("Rest.png", scene.without(shape).around(scenePosition));
//
//   A hint: put the same drawings together as the solved screen would. It is scaled to fit (about 690 x 370).
//
//     sheet.hint(53, board + piece.at(cells[0]), "4 + 2 = 6");
//
// WHAT THERE IS.
//   Colour.h   palette::ink and the rest, rgb(0x...), lighter, darker, mixed, gradients
//   Drawing.h  placing, boxes, clipping, silhouette, outlined, shadowed, faded; row, column, grid, blank
//   Shapes.h   rectangle, circle, star, polygon, line, arc, blob, jigsawPiece: `circle(40).fill(red)`
//   Path.h     outlines of your own, `Path("M0 0 Q20 30 40 0")`; fill, stroke, dashed
//   Plane.h    polar, grown, Transform
//   Text.h     text, outlinedText, lettering
//   Icons.h    icon, recolouredIcon, repaintedIcon, svg
//   Cards.h    card, tile, disc, tray, slot, skySlot, wordCard, wordTile, iconCard, pictureCard, button
//   Marks.h    questionBadge, tickMark, crossMark, ringMark, ticked, crossed, arrow
//   Blocks.h   isometric blocks, and a cube with pictures on its faces
//   Sheet.h    picture, pictures, hint, file
//
// ICON NAMES are the emoji's English names, in lower case with hyphens ("red-apple", "dog-face"). To search:
//
//     grep -oP '^\t\t"\K[^"]*apple[^"]*(?=": \{)' node_modules/@iconify-json/fluent-emoji-flat/icons.json
#pragma once

#include "art/kit/Blocks.h"
#include "art/kit/Cards.h"
#include "art/kit/Icons.h"
#include "art/kit/Marks.h"
#include "art/kit/Shapes.h"
#include "art/kit/Sheet.h"
#include "art/kit/Text.h"
