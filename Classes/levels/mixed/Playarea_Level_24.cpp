/*
 * Runs a spelling puzzle with ten letter tiles, a bar that shows the taps, and Clear and OK
 * buttons. A tap on a tile adds its letter to the entry and a matching sprite to the bar. OK
 * judges the entry and never the sprites, so the two must be changed together.
 */
#include "Classes/levels/mixed/Level24Layout.h"
#include "Classes/levels/mixed/TapLockLevel.h"

namespace quillby {
namespace {

using level24::answer;
using level24::tileLetters;

/// A riddle: the word to spell is not the animal but "that".
class Playarea_Level_24 final : public TapLockLevel {
  // This limits the bar and not the entry: a ninth letter is parked off screen but still counts
  // when OK is tapped.
  static constexpr int barPlaces = 8;

  FrameDef frame() const override {
    return {.question = Caption{"What is the world’s largest living \n land animal? Spell that.", {576, 680}},
            .buttonSounds = {.pause = true, .hint = true, .noHintLeft = false}};
  }

  void Create_PlayArea() override {
    addPicture({"Level24_main_Text-Box.png", {301, 559}}).setScaleX(1.1F * baseScale);
    okButton = &addPicture({"Level24_main_OK_Button.png", {585, 563}});
    clearButton = &addPicture({"Level24_main_Clear_Button.png", {789, 562}});

    std::vector<Point> points;
    for (const float y : {360.0F, 180.0F}) {
      for (const float x : {120.0F, 320.0F, 520.0F, 720.0F, 920.0F}) points.push_back({x, y});
    }
    letterTiles = addNumbered("Level24_main_Alphabet_%d.png", points, 1);
  }

  void puzzleTouchBegan(int /*finger*/) override {
    for (Sprite* tile : letterTiles) {
      // Returning here keeps one touch from entering two letters or also reaching a button.
      if (isTouched(*tile)) return enter(*tile);
    }
    if (isTouched(*clearButton)) {
      clear();
    } else if (isTouched(*okButton)) {
      judge();
    }
  }

  void enter(Sprite& tile) {
    const int k = tile.tag();
    const char letter = tileLetters[k - 1];
    playEffect(sound::button);
    if (letter == 'T') log("%s time in %d T", entry.find('T') == std::string::npos ? "First" : "second", k);
    // This must come before the letter is appended, because the entry's length picks the place:
    // the first letter goes to x 164, the second to 204.
    add_new_sprite(k);
    entry += letter;
    animateTap(tile, k % 2 == 1);
    tapLock();
  }

  /// Shows tile k's letter in the next place of the bar, if there is one.
  void add_new_sprite(int k) {
    const Point place{164 + 40 * static_cast<float>(entry.size()), 561};
    Sprite& letter = barLetters.add(addPicture({numbered("level24_main_alphabate_button_%d.png", k), place}));
    letter.setScale(0.6F * baseScale);
    letter.setTag(letterTag++);
    log("check_tag====%d", letter.tag());
    if (entry.size() >= barPlaces) offScreenPark(letter);
  }

  void clear() {
    playEffect(sound::button);
    for (Sprite* letter : barLetters) offScreenPark(*letter);
    entry.clear();
  }

  /// How far the entry gets through the answer, passing over letters out of turn.
  int spellScore() const {
    // For the answer THAT, the entry TAHAT scores 4, as the early A is passed over, yet judge()
    // rejects it. Once the score equals the answer's length, substr gives an empty view and
    // nothing more matches.
    int score = 0;
    for (const char letter : entry) {
      if (answer.substr(score).starts_with(letter)) ++score;
    }
    return score;
  }

  void judge() {
    playEffect(sound::button);
    log("last_check===%d", spellScore());
    if (entry == answer) {
      succeed();
    } else {
      showFailure();
    }
  }

  Sprite* okButton = nullptr;
  Sprite* clearButton = nullptr;
  Numbered<Sprite> letterTiles;
  Numbered<Sprite> barLetters;
  int letterTag = 1000;
  std::string entry;  ///< The letters tapped since the last Clear.
};

REGISTER_LEVEL(Playarea_Level_24);

}  // namespace
}  // namespace quillby
