/*
 * Reads a maze from a plan in text and tells where its walls run, where its marks stand and which
 * way leads from one mark to another. The plan is treated as a grid of spots half a cell apart.
 * What a spot holds is looked up through textAt, and results leave through pointOf as points
 * within the given area. Nothing changes after construction, so the questions can come in any
 * order.
 */
#include "art/levels/maze/Maze.h"

#include <map>
#include <queue>
#include <stdexcept>

namespace art {

// last_ is worked out from plan_, so plan_ has to be declared before it. A line of 28 characters
// has 9 cells, giving columns 0 to 18, and 13 lines give rows 0 to 12. The plan is kept as views,
// so its text must outlive the maze.
Maze::Maze(std::vector<std::string_view> plan, Rect area)
    : plan_(std::move(plan)),
      area_(area),
      last_{static_cast<int>(plan_.front().size()) / 3 * 2, static_cast<int>(plan_.size()) - 1} {}

std::vector<Maze::Wall> Maze::walls() const {
  std::vector<Wall> found;
  for (const Spot start : spots()) {
    for (const Spot step : {Spot{1, 0}, Spot{0, 1}}) {
      // A run starts where the spot before it is no wall, so it is found once, from its left or
      // top end. Runs of a single spot are dropped below: a post within an upright wall makes no
      // level one.
      if (!isWall(start) || isWall(start + Spot{-step.column, -step.row})) continue;
      Spot end = start;
      while (isWall(end + step)) end = end + step;
      if (end != start) found.push_back({pointOf(start), pointOf(end)});
    }
  }
  return found;
}

std::vector<Point> Maze::placesOf(char mark) const {
  std::vector<Point> places;
  for (const Spot spot : spots()) {
    if (holds(spot, mark)) places.push_back(pointOf(spot));
  }
  return places;
}

std::vector<Point> Maze::way(char from, char to) const {
  // The search spreads from the goal, so that every cell reached knows its next step there.
  std::map<Spot, Spot> next;
  std::queue<Spot> frontier;
  for (const Spot spot : spots()) {
    // The goal is its own next step, which marks it as reached.
    if (holds(spot, to)) frontier.push(next[spot] = spot);
  }
  // The loop stops with the starting cell still at the front, where the walk to the goal picks it
  // up.
  for (; !frontier.empty() && !holds(frontier.front(), from); frontier.pop()) {
    const Spot cell = frontier.front();
    for (const Spot step : {Spot{1, 0}, Spot{0, 1}, Spot{-1, 0}, Spot{0, -1}}) {
      // Two steps lead from one cell to the next, across the spot where a wall may stand. A cell
      // is taken on its first arrival, which is by a shortest way. Spots beyond the plan are no
      // walls, so the outer wall has to be closed.
      const Spot neighbour = cell + step + step;
      if (!isWall(cell + step) && next.emplace(neighbour, cell).second) frontier.push(neighbour);
    }
  }
  if (frontier.empty()) throw std::logic_error("there is no way through the maze");

  Spot cell = frontier.front();
  std::vector<Point> points = {pointOf(cell)};
  while (!holds(cell, to)) points.push_back(pointOf(cell = next.at(cell)));
  return points;
}

std::vector<Maze::Spot> Maze::spots() const {
  std::vector<Spot> all;
  for (int row = 0; row <= last_.row; ++row) {
    for (int column = 0; column <= last_.column; ++column) all.push_back({column, row});
  }
  return all;
}

std::string_view Maze::textAt(Spot spot) const {
  // Beyond the edge there is no text and so no wall, which is what ends the runs in walls().
  if (spot.column < 0 || spot.column > last_.column || spot.row < 0 || spot.row > last_.row) return {};
  const int odd = spot.column % 2;
  // Even columns are one character wide and odd ones two: column 2 is the character at 3, and
  // column 3 the two from 4.
  return plan_[spot.row].substr(spot.column / 2 * 3 + odd, 1 + odd);
}

bool Maze::holds(Spot spot, char mark) const { return textAt(spot).find(mark) != std::string_view::npos; }

bool Maze::isWall(Spot spot) const { return holds(spot, '+') || holds(spot, '-') || holds(spot, '|'); }

Point Maze::pointOf(Spot spot) const {
  // Row 0 is the top line of the plan while y grows upwards, so rows are taken off the upper edge.
  return {area_.x + area_.width * static_cast<float>(spot.column) / static_cast<float>(last_.column),
          area_.maxY() - area_.height * static_cast<float>(spot.row) / static_cast<float>(last_.row)};
}

}  // namespace art
