// Level 100: two rows of playing cards that count in twos, with one suit to each column.

#include <array>
#include <utility>

#include "art/kit/Kit.h"

namespace art {
namespace {

constexpr Size cardSize{128, 204};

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

void draw(Sheet& sheet) {
  std::vector<Drawing> cards;
  for (const int first : {2, 3}) {
    for (int place = 0; place < 4; ++place)
      cards.push_back(playingCard(first + 2 * place, static_cast<Suit>(place)));
  }
  const Drawing last = std::exchange(cards.back(), faceDown());
  sheet.pictures("level100_Card-%d_Use.png", cards);

  // A yellow mat tells the cards to choose from those that are only to look at.
  const auto answer = [](const Drawing& offered) { return tile({124, 184}, palette::yellow, offered); };
  sheet.pictures("level100_Answer-Button-%d.png",
                 {answer(last), answer(playingCard(8, Suit::clubs)), answer(playingCard(9, Suit::hearts)),
                  answer(playingCard(9, Suit::spades))});

  cards.back() = ticked(last);
  sheet.hint(100, grid(cards, 4, {160, 224}), "Count in twos, and match the suit above.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
