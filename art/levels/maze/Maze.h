#pragma once

#include <string_view>
#include <vector>

#include "art/kit/Plane.h"

namespace art {

/// A maze, read from a plan in which each cell is three characters wide and two lines high:
///
///     +--+--+
///     |S |  |
///     +  +  +
///     |    F|
///     +--+--+
class Maze {
 public:
  /// A straight run of wall, by its middle line.
  struct Wall {
    Point from;
    Point to;
  };

  /// The middle line of the outer wall lies on `area`.
  Maze(std::vector<std::string_view> plan, Rect area);

  /// Each as long as it can be, so that a ball sliding along one meets no joints.
  std::vector<Wall> walls() const;

  /// The middles of the cells that hold `mark`.
  std::vector<Point> placesOf(char mark) const;

  /// The middles of the cells on the shortest way between two marks. It is an error if there is none.
  std::vector<Point> way(char from, char to) const;

 private:
  /// A place in half cells from the top left: posts have two even numbers, and cells two odd ones.
  struct Spot {
    int column;
    int row;

    friend auto operator<=>(Spot, Spot) = default;  // NOLINT(modernize-use-nullptr): a false alarm
    Spot operator+(Spot step) const { return {column + step.column, row + step.row}; }
  };

  std::vector<Spot> spots() const;
  std::string_view textAt(Spot spot) const;
  bool holds(Spot spot, char mark) const;
  bool isWall(Spot spot) const;
  Point pointOf(Spot spot) const;

  std::vector<std::string_view> plan_;
  Rect area_;
  Spot last_;
};

}  // namespace art
