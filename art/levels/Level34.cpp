// Level 34: each shape in the series has one side more.

#include "art/kit/Kit.h"
#include "art/motifs/Oblique.h"

namespace art {
namespace {

// Draws the answer buttons, each a figure with a smiling face over its name, and a hint that lines
// up shapes of three, four, five and six sides. Polygons pass through shape() for their fill and
// edge, then take either the face or their number of sides. The face has a fixed size and is added
// before answer() fits the whole figure to the card, so the two scale together.
Drawing smile() {
  const Drawing eye = circle(5).fill(palette::ink).with(circle(1.7F).fill(palette::white), {1.5F, 1.5F});
  return eye.at({-14, 8}) + eye.at({14, 8}) + Path("M-11 -6 Q0 -18 11 -6").stroke(palette::ink, 3.5F);
}

/// The corners stay sharp enough to count.
Drawing shape(const Path& outline, Colour colour) { return outline.fill(colour, colour.darker(0.35F), 5); }

Path onItsSide(int sides, float radius) {
  // Half the angle between two corners brings a flat side to the top in place of a corner: 45
  // degrees for a square, 30 for a hexagon.
  return regularPolygon(sides, radius)
      .transformed(Transform::turning(180.0F / static_cast<float>(sides), {}));
}

Drawing friendlyCube() { return obliqueCube(84, palette::pink) + smile(); }

Drawing answer(const Drawing& figure, std::string_view name) {
  return card({290, 196}, column({figure.fitted({130, 112}), text(name, 36)}, 10));
}

// The number is only a label, so the caller must pass the count that matches the outline.
Drawing withSides(const Path& outline, int sides, Colour colour, std::string_view name) {
  return pictureCard({160, 190}, shape(outline, colour) + text(std::to_string(sides), 52), name);
}

void draw(Sheet& sheet) {
  const auto button = [&](const std::string& name, const Drawing& figure) {
    sheet.picture("L34-" + name + "_Button.png", answer(figure, name));
  };
  button("Cube", friendlyCube());
  // The radii differ so that hexagon, octagon and square all measure about 107 between opposite
  // flat sides, which keeps the face in proportion.
  button("Hexagon", shape(onItsSide(6, 62), palette::yellow) + smile());
  button("Octagon", shape(onItsSide(8, 58), palette::teal) + smile());
  button("Square", shape(onItsSide(4, 76), palette::orange) + smile());
  sheet.hint(34,
             row({withSides(regularPolygon(3, 68), 3, palette::green, "Triangle"),
                  withSides(rectangle({120, 78}), 4, palette::pink, "Rectangle"),
                  withSides(regularPolygon(5, 62), 5, palette::paleBlue, "Pentagon"),
                  ticked(withSides(onItsSide(6, 62), 6, palette::yellow, "Hexagon"))},
                 12),
             "Each shape has one more side.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
