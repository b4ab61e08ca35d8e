// Level 24: ten letter tiles, and a bar to spell in.

#include "Classes/levels/mixed/Level24Layout.h"
#include "art/kit/Kit.h"

namespace art {
namespace {

using namespace palette;
using quillby::level24::answer;
using quillby::level24::tileLetters;

/// Equal letters have equal colours.
Colour colourOf(char letter) {
  const Colour colours[]{red.lighter(0.12F), teal, orange, purple, green, pink};
  return colours[tileLetters.find(letter) % std::size(colours)];
}

/// A wooden alphabet block.
Drawing block(char letter) {
  const Colour colour = colourOf(letter);
  const Drawing face =
      rectangle({122, 112}, 12).fill(cream).with(text({&letter, 1}, 104, colour.darker(0.25F)));
  return tile({156, 156}, colour, face);
}

/// A plain line to write on, which promises no number of letters. The game widens it by a tenth.
Drawing bar() {
  return card({364, 88}).with(rectangle({316, 3}, 1.5F).fill(edge), {0, -21}).scaled(1 / 1.1F, 1);
}

void draw(Sheet& sheet) {
  std::vector<Drawing> blocks;
  std::vector<Drawing> letters;
  for (const char letter : tileLetters) {
    blocks.push_back(block(letter));
    letters.push_back(blank({66, 80}).with(text({&letter, 1}, 74), {0, 4}));
  }
  sheet.pictures("Level24_main_Alphabet_%d.png", blocks);
  sheet.pictures("level24_main_alphabate_button_%d.png", letters);
  sheet.picture("Level24_main_Text-Box.png", bar());
  sheet.picture("Level24_main_Clear_Button.png", button({170, 84}, "Clear", orange));

  std::vector<Drawing> spelt;
  for (const char letter : answer) spelt.push_back(block(letter));
  sheet.hint(24,
             column({row({icon("elephant", 120), outlinedText("“Spell that.”", 60)}, 30), row(spelt)}, 24),
             "It is a trick! Spell the word THAT.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
