// A hedge maze between a dog and its dinner. The picture, the walls and the hint all come from one plan.
#include <cmath>

#include "Classes/levels/mixed/Level3Layout.h"
#include "art/kit/Kit.h"
#include "art/levels/maze/Maze.h"
#include "art/levels/maze/ShapeFile.h"

namespace art {
namespace {

using namespace quillby::level3;

constexpr float hedgeWidth = 22;
constexpr float ballRadius = 16;

constexpr Colour leaf = rgb(0x35B05C);
constexpr Colour trailColour = palette::purple.lighter(0.12F);

/// The way leads from S to F, and flowers (*) grow in the dead ends. The ball appears wherever the dog is
/// touched and wins wherever it meets the bowl, so each of the two has a yard that keeps it clear of the
/// hedges.
Maze maze() {
  return Maze({"+--+--+--+--+--+--+--+--+--+",  //
               "|     |        |           |",  //
               "+     +  +--+  +  +  +--+  +",  //
               "|   S    |     |  |    *|  |",  //
               "+  +--+--+  +--+  +--+--+  +",  //
               "|     |     |* |        |* |",  //
               "+--+  +  +  +  +  +--+  +--+",  //
               "|     |  |  |     |* |     |",  //
               "+  +--+  +  +  +--+  +--+  +",  //
               "|  |* |* |     |* |    *|  |",  //
               "+  +  +--+  +--+  +  +--+  +",  //
               "|     |*             |    F|",  //
               "+--+--+--+--+--+--+--+--+--+"},
              garden);
}

/// A hedge as the ball feels it. The corners are cut, so that the ball slips round them.
std::vector<Point> hedgeOutline(Maze::Wall wall) {
  const Rect box =
      grown(united(Rect::around(wall.from - mazeCentre, {}), Rect::around(wall.to - mazeCentre, {})),
            hedgeWidth / 2);
  constexpr float cut = 0.3F * hedgeWidth;
  return {{box.x + cut, box.y},           {box.maxX() - cut, box.y},
          {box.maxX(), box.y + cut},      {box.maxX(), box.maxY() - cut},
          {box.maxX() - cut, box.maxY()}, {box.x + cut, box.maxY()},
          {box.x, box.maxY() - cut},      {box.x, box.y + cut}};
}

std::string shapeFile() {
  std::vector<std::vector<Point>> outlines;
  for (const Maze::Wall wall : maze().walls()) outlines.push_back(hedgeOutline(wall));
  ShapeFile file(PixelsPerMetre);
  file.addPolygons("Level_3_Maze", outlines);
  file.addCircle("Train_font_circle", ballRadius);
  return file.text();
}

/// The index-th of a sequence of points that spread evenly over a unit square, yet in no visible pattern.
Point scattered(int index) {
  return {std::fmod(static_cast<float>(index) * 0.7548777F, 1.F),
          std::fmod(static_cast<float>(index) * 0.5698403F, 1.F)};
}

/// The middles of the bushes that the hedges are made of.
std::vector<Point> bushes() {
  constexpr float spacing = 14;
  std::vector<Point> middles;
  for (const auto [from, to] : maze().walls()) {
    const float count = std::round(distance(from, to) / spacing);
    for (float i = 0; i <= count; ++i) middles.push_back(from + (to - from) * (i / count));
  }
  return middles;
}

Drawing hedges() {
  Path mass;
  Path lights;
  Path berries;
  int index = 0;
  for (const Point bush : bushes()) {
    const Point jitter = (scattered(++index) - Point{0.5F, 0.5F}) * 8;
    mass = mass + circle(hedgeWidth / 2).at(bush);
    lights = lights + circle(3.6F).at(bush + jitter + Point{0, 1});
    if (index % 7 == 0) berries = berries + circle(2.6F).at(bush - jitter);
  }
  const Colour shade = leaf.darker(0.5F);
  return mass.moved({0, -3}).fill(shade) + mass.fill(shade, shade, 3) + mass.fill(leaf) +
         lights.fill(leaf.lighter(0.22F)) + berries.fill(palette::cream);
}

Drawing ground() {
  const Rect yard{garden.x, 475, 182, 170};
  Drawing all = rectangleOver(garden).fill(rgb(0xFCEFC7));
  Path pebbles;
  for (int i = 0; i < 170; ++i) {
    const Point share = scattered(i);
    pebbles = pebbles + ellipse({7, 4})
                            .scaled(0.7F + 0.3F * static_cast<float>(i % 3))
                            .at({garden.x + share.x * garden.width, garden.y + share.y * garden.height});
  }
  all += pebbles.fill(palette::edge.withAlpha(0.45F));
  all += circle(66).at(yard.centre() + Point{6, 0}).fill(rgb(0xC9EFA8));

  const char* const flowers[] = {"tulip", "sunflower", "hibiscus", "hyacinth"};
  std::size_t planted = 0;
  for (const Point place : maze().placesOf('*'))
    all += icon(flowers[planted++ % std::size(flowers)], 38).at(place);
  return all;
}

Drawing dog() {
  return icon("dog", 98).mirrored().outlined(palette::white, 3).sized({104, 104}).at(dogPlace);
}

/// The bowl stands on the bottom hedge, so the lower part of its picture is empty.
Drawing food() {
  const Drawing biscuit = circle(6.5F).fill(palette::brown.lighter(0.15F), palette::brown.darker(), 1.5F);
  const Drawing heap =
      row(std::vector(3, biscuit), -2).at({-6, 38}) + row(std::vector(5, biscuit), -2).at({0, 30});
  const Drawing bone = icon("bone", 40).outlined(palette::brown, 1.5F).at({12, 38});
  const Drawing bowl = polygon({{-44, 0}, {44, 0}, {34, 26}, {-34, 26}}, 5).fill(palette::red) +
                       rectangle({74, 7}, 3.5F).at({0, 25}).fill(palette::red.lighter()) +
                       icon("paw-prints", 16).silhouette(palette::white).at({0, 11});
  return (bone + heap + bowl).standingOn({foodPlace.x, garden.y + hedgeWidth / 2 + 2});
}

/// Each print hides the paw on the last, so a slow finger leaves a ribbon and a quick one paw prints.
Drawing ball() {
  Path paw = ellipse({9, 7}).at({0, -2.6F});
  for (const float angle : {-62.F, -22.F, 22.F, 62.F})
    paw = paw + circle(1.9F).at(polar(6.6F, angle) + Point{0, -1.4F});
  return circle(ballRadius).fill(trailColour) + paw.fill(palette::cream);
}

Drawing solution() {
  std::vector<Point> way = maze().way('S', 'F');
  way.insert(way.begin(), {dogPlace.x, way.front().y});
  return polyline(way).stroke(trailColour, 22);
}

void draw(Sheet& sheet) {
  // Nothing passes under a hedge, so one large picture holds the garden and the maze's own is only a scrap.
  sheet.picture("Level_3_Background-Frame.png", (ground() + hedges()).around(groundCentre));
  sheet.picture("Level_3_Maze.png", hedges().cropped(Rect::around(mazeCentre, {96, 96})));
  sheet.picture("Level_3_Dog.png", dog());
  sheet.picture("Level_3_Dog_Food.png", food().around(foodPlace));
  sheet.picture("Train_font_circle.png", ball().scaled(1 / ballScale));
  sheet.file("Level3Physics.plist", shapeFile());
  sheet.hint(3, ground() + solution() + dog() + food() + hedges(),
             "Slide from the dog to its bowl, then let go!");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
