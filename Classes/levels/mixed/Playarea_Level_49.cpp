#include "Classes/frame/LevelFrame.h"
#include "Classes/levels/mixed/Level49Layout.h"

namespace quillby {
namespace {

using namespace level49;

/// The sprites that lie on one cell.
struct Card {
  Sprite* picture = nullptr;
  Sprite* cover = nullptr;
  Sprite* mark = nullptr;
  Sprite* base = nullptr;
  bool open = false;  ///< Turned up or matched.

  void turnUp() {
    open = true;
    // A card of a wrong pair may be picked again before it has turned back.
    cover->stopAllActions();
    picture->stopAllActions();
    cover->run(action::sequence(action::scaleTo(0.3, 0, meanScale), action::hide()));
    picture->run(action::sequence(action::delay(0.3), action::show(), action::scaleTo(0.3, meanScale)));
  }

  void turnBack() {
    constexpr Seconds look = 1.3;
    constexpr Seconds half = 0.25;
    open = false;
    picture->run(action::sequence(action::delay(look), action::scaleTo(half, 0, meanScale), action::hide()));
    cover->run(
        action::sequence(action::delay(look + half), action::show(), action::scaleTo(half, meanScale)));
  }

  void shrinkAway() const {
    for (Sprite* sprite : {picture, cover, mark, base}) {
      sprite->run(action::sequence(action::delay(1), action::scaleTo(0.5, 0)));
    }
  }
};

/// Eight cards face down, to be turned over two at a time until all four pairs are found.
class Playarea_Level_49 final : public LevelFrame {
  FrameDef frame() const override {
    return {.question = Caption{"Find the pairs of similar \n objects by tapping the cards.", {536, 625}},
            .timerFrameZ = 10};
  }

  void Create_PlayArea() override {
    for (int i = 0; i < cardCount; ++i) {
      const Point at = cellPoint(i);
      const int number = i % pairCount + 1;
      cards[i] = {.picture = &addPicture({numbered("Level49_%d.png", number), at, 1}),
                  .cover = &addPicture({"Level49_Front-Card.png", at, 2}),
                  .mark = &addPicture({"Level49_Hidden.png", at}),
                  .base = &addPicture({"Level49_Back-Card.png", at})};
      cards[i].picture->setTag(1000 + number);
      cards[i].picture->setScaleX(0);
    }
    RND_CARD_POSITION();
  }

  /// Deals the pictures, each with its mark, to their cells. The deal is the same in every game.
  void RND_CARD_POSITION() {
    const auto deck = cards;
    for (int j = 0; j < cardCount; ++j) {
      Card& card = cards[CardLayoutTable[j]];
      card.picture = deck[j].picture;
      card.mark = deck[j].mark;
      for (Sprite* dealt : {card.picture, card.mark}) dealt->setPosition(card.base->position());
    }
  }

  void puzzleTouchBegan(int /*finger*/) override {
    if (!selectionAllowed) return;
    for (Card& card : cards) {
      if (!card.open && isTouched(*card.base) && isTouched(*card.mark)) return pick(card);
    }
  }

  void pick(Card& card) {
    card.turnUp();
    TapSound();
    log("Card_%s_Tag==%d", picks.empty() ? "One" : "Two", card.picture->tag());
    picks.push_back(&card);
    selectionAllowed = picks.size() < 2;
  }

  void puzzleTouchEnded(int /*finger*/) override {
    if (picks.size() < 2) return;
    if (picks[0]->picture->tag() == picks[1]->picture->tag()) {
      takePair();
    } else {
      for (Card* card : picks) card->turnBack();
    }
    picks.clear();
    scheduleOnce(&Playarea_Level_49::CardSelectionAllow, 1);
  }

  void takePair() {
    if (++matchedPairs == pairCount) {
      log("Game Completed");
      succeed();
    }
    stopAllEffects();
    placementBurst(*this, screenCentre, 1001);
    for (const Card* card : picks) card->shrinkAway();
  }

  void CardSelectionAllow() { selectionAllowed = true; }

  std::array<Card, cardCount> cards;  ///< By cell.
  std::vector<Card*> picks;           ///< The cards turned up in this attempt.
  bool selectionAllowed = true;
  int matchedPairs = 0;
};

REGISTER_LEVEL(Playarea_Level_49);

}  // namespace
}  // namespace quillby
