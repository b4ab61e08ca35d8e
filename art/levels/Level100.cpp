// Level 100: two rows of playing cards that count in twos, with one suit to each column.

#include <array>
#include <utility>

#include "art/kit/Kit.h"
#include "art/motifs/Hop.h"

namespace art {
namespace {

constexpr Size cardSize{128, 204};
constexpr Rect table{206, 138, 620, 470};
/// Where the level puts the cards, and where the table is divided between their pictures.
constexpr std::array<float, 4> cardsX{302, 468, 627, 773};
constexpr std::array<float, 2> cardsY{497, 250};
constexpr std::array<float, 5> cutsX{table.x, 379, 516, 653, table.maxX()};
constexpr std::array<float, 3> cutsY{table.maxY(), table.centre().y, table.y};

enum class Suit { hearts, spades, diamonds, clubs };

Drawing pip(Suit suit) {
  constexpr std::array names{"heart-suit", "spade-suit", "diamond-suit", "club-suit"};
  constexpr std::array colours{palette::red, palette::ink, palette::orange.darker(0.15F),
                               palette::green.darker(0.35F)};
  const auto index = static_cast<std::size_t>(suit);
  return icon(names[index], 27).silhouette(colours[index]);
}

/// The pips stand in two columns, with the odd one between them.
Drawing playingCard(int value, Suit suit) {
  const int rows = value / 2;
  Drawing pips =
      grid(std::vector(static_cast<std::size_t>(2 * rows), pip(suit)), 2, {66, rows < 4 ? 44.0F : 32.0F});
  if (value % 2 == 1) pips += pip(suit);
  return card(cardSize)
      .with(text(std::to_string(value), 54), {0, 70})
      .with(pips.shrunkTo({110, 126}), {0, -21});
}

Drawing faceDown() {
  return tile(cardSize, palette::purple)
      .with(rectangle({106, 172}, 12).dashed(palette::white), {0, 5})
      .with(questionBadge(88), {0, 4});
}

/// The cards on a green table, which sets them apart from those to choose from. Each takes its share of it.
std::vector<Drawing> dealt(const std::vector<Drawing>& cards) {
  const Drawing all =
      tile(table.size(), palette::brown)
          .with(rectangle({596, 436}, 18).fill(outwards(rgb(0x2FA866), rgb(0x1C8552))), {0, 5})
          .with(grid(cards, 4, {152, 228}).scaled(0.9F), {0, 4})
          .at(table.centre());
  std::vector<Drawing> shares;
  for (std::size_t y = 0; y < cardsY.size(); ++y) {
    for (std::size_t x = 0; x < cardsX.size(); ++x) {
      const Rect share{cutsX[x], cutsY[y + 1], cutsX[x + 1] - cutsX[x], cutsY[y] - cutsY[y + 1]};
      shares.push_back(all.cutOut(rectangleOver(share)).around({cardsX[x], cardsY[y]}));
    }
  }
  return shares;
}

void draw(Sheet& sheet) {
  std::vector<Drawing> cards;
  for (const int first : {2, 3}) {
    for (int place = 0; place < 4; ++place)
      cards.push_back(playingCard(first + 2 * place, static_cast<Suit>(place)));
  }
  const Drawing last = std::exchange(cards.back(), faceDown());
  sheet.pictures("level100_Card-%d_Use.png", dealt(cards));
  sheet.pictures(
      "level100_Answer-Button-%d.png",
      {last, playingCard(8, Suit::clubs), playingCard(9, Suit::hearts), playingCard(9, Suit::spades)});

  cards.back() = ticked(last);
  Drawing solved = grid(cards, 4, {250, 224});
  for (const float x : {-250.0F, 0.0F, 250.0F}) {
    for (const float y : {92.0F, -132.0F}) solved += hop({x - 44, y}, {x + 44, y}, "+2");
  }
  sheet.hint(100, solved, "Count in twos. Match the shape above.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
