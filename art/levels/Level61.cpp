// Level 61: the right page of a book is its left page, turned over.

#include "art/kit/Kit.h"

namespace art {
namespace {

// Draws an open book whose right page has to mirror its left one, three strips of animals as
// answers, and a hint. strip() sets animals in a row of boxes, and book() places a solved example
// below the question on both pages. The answers come from the same three animals and differ in
// what is turned: each animal, the whole row, or both.
constexpr float boxSide = 88;
constexpr float pageOffset = 166;
// Rows of boxes 88 high at 52 above and below the middle leave 16 between them.
constexpr float rowOffset = 52;

using Names = std::vector<std::string_view>;

Drawing box(const Drawing& content) {
  // The 3 taken off each side make room for the border, so a box fills the same 88 as an empty
  // slot.
  return rectangle({boxSide - 3, boxSide - 3}, 12).fill(palette::white, palette::sky, 3).with(content);
}

/// A row of boxes with an animal in each, all facing left unless `turned`.
Drawing strip(const Names& animals, bool turned = false) {
  std::vector<Drawing> boxes;
  for (const std::string_view name : animals) {
    boxes.push_back(box(turned ? icon(name, 72).mirrored() : icon(name, 72)));
  }
  return row(boxes, 5);
}

Drawing leftPage() {
  // The spine lies at x 0, which lets the right page be made by flipping this one about the
  // origin.
  const Path leaf("M0 -132 Q-70 -108 -326 -122 L-326 126 Q-70 146 0 114 Z");
  // A copy moved left and down, laid underneath, shows as the edge of the pages below.
  return leaf.moved({-5, -8}).fill(palette::edge) +
         leaf.fill(Paint(Paint::Kind::rightwards, {palette::cream, palette::cream, palette::cream,
                                                   palette::cream, palette::cream, palette::edge.lighter()}));
}

/// The open book: a finished row to learn from, and below it `asked` opposite `reply`.
Drawing book(const Drawing& asked, const Drawing& reply) {
  const Drawing example = strip({"tropical-fish", "snail", "duck"});
  const Drawing page = leftPage();
  return rectangle({692, 270}, 16).fill(palette::red.darker(0.15F)).at({0, -14}) + page +
         page.transformed(Transform::scaling(-1, 1, {})) +
         line({0, -132}, {0, 113}).stroke(palette::edge.darker(), 3) + example.at({-pageOffset, rowOffset}) +
         example.mirrored().at({pageOffset, rowOffset}) + asked.at({-pageOffset, -rowOffset}) +
         reply.at({pageOffset, -rowOffset}) +
         arrow({-80, 122}, {80, 122}, {.bend = 30, .outline = palette::ink});
}

void draw(Sheet& sheet) {
  const Names animals{"elephant", "sauropod", "rooster"};
  const Drawing asked = strip(animals);
  const Drawing gap = slot({boxSide, boxSide}).with(questionBadge(48));
  const auto answer = [](const Drawing& boxes) { return card({304, 140}, boxes); };

  sheet.picture("level61_main_Book.png", book(asked, row({gap, gap, gap}, 5)).around({}));
  // Turning each animal in place keeps the order elephant, sauropod, rooster, which is wrong.
  // Mirroring the whole row gives rooster, sauropod, elephant, all turned, which is right. Doing
  // both reverses the order but turns the animals back, so they face left again.
  sheet.pictures("level61_main_answer_%d.png", {answer(strip(animals, true)), answer(asked.mirrored()),
                                                answer(strip(animals, true).mirrored())});
  sheet.hint(61, book(asked, ticked(rectangle({292, 102}, 18).fill(palette::green).with(asked.mirrored()))),
             "A turned page is like a mirror.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
