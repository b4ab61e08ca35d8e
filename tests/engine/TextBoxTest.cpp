/*
 * Checks typing into text boxes on a stage that can be tapped and drawn. A tap chooses the box to
 * edit, after which the engine passes typed text, backspace and return to it. The tests read back
 * the box's text, the engine's wantsText() and the colours drawn. Both boxes hold at most three
 * characters, so short inputs reach the limit.
 */
#include "engine/scene/TextBox.h"

#include <gtest/gtest.h>

#include "tests/support/Stage.h"

namespace engine {
namespace {

/// Covers the stage and swallows every touch, as an overlay does.
class Cover final : public Layer {
 public:
  Cover() { addChild(std::make_shared<Shield>(size())).setPosition(size().centre()); }

 private:
  struct Shield final : Control {
    explicit Shield(Size area) { setSize(area); }
    void activate() override {}
  };
};

class TextBoxes : public testing::Test, public support::Stage {
 protected:
  TextBox& addBox(Point at, TextBoxDef::Mode mode) {
    return add(std::make_shared<TextBox>(TextBoxDef{.size = {150, 60},
                                                    .background = "Level12_Textbox.png",
                                                    .maxLength = 3,
                                                    .mode = mode,
                                                    .onEditingBegan = [this] { ++editsBegun; }}),
               at);
  }

  void tapOn(const TextBox& box) { tap({box.position().x, box.position().y}); }

  int editsBegun = 0;
  TextBox& upper = addBox({100, 150}, TextBoxDef::Mode::singleLine);
  TextBox& lower = addBox({100, 50}, TextBoxDef::Mode::anyText);
};

// The limit counts characters and not bytes: "é€😀" takes 2 + 3 + 4 = 9 bytes and still fits.
// Broken or forbidden sequences are dropped, while the text around them is kept.
TEST_F(TextBoxes, KeepWholePrintableCharactersUpToTheLimit) {
  const std::pair<std::string, std::string> cases[]{
      {"abcd", "abc"},
      {"é€😀x", "é€😀"},
      {"a\n\t\x7F-", "a-"},
      {"\x80-\xE2\x82", "-"},
      {"\xED\xA0\x80g\xED\xBF\xBF", "g"},              // surrogates
      {"\xF4\x90\x80\x80h\xF7\xBF\xBF\xBF", "h"},      // beyond U+10FFFF
      {"\xC0\xAFi\xE0\x80\xAF\xF0\x82\x82\xAC", "i"},  // the long ways round to '/' and '€'
      {"\xF8\x88\x80\x80\x80\xFF\xC2\x85 ", " "},      // five bytes, a byte never used, a control
      {"\xF4\x8F\xBF\xBF\xEF\xBF\xBD\xC2\xA0", "\xF4\x8F\xBF\xBF\xEF\xBF\xBD\xC2\xA0"}};
  tapOn(upper);
  for (const auto& [typed, kept] : cases) {
    // The box stays the one being edited, so it only needs emptying between cases.
    upper.setText("");
    engine.typeText(typed);
    EXPECT_EQ(upper.text(), kept);
  }
}

TEST_F(TextBoxes, BackspaceTakesAWholeCharacterAndMakesRoom) {
  tapOn(upper);
  engine.typeText("aé€");
  // The box is full, so this is dropped. The backspace then removes all three bytes of "€", which
  // makes room for "y" but not for "z".
  engine.typeText("x");
  engine.pressBackspace();
  engine.typeText("yz");
  EXPECT_EQ(upper.text(), "aéy");
  // One press more than there are characters, as backspace in an empty box must do no harm.
  for (int press = 0; press < 4; ++press) engine.pressBackspace();
  EXPECT_EQ(upper.text(), "");
}

TEST_F(TextBoxes, KeysGoToTheBoxTappedLastUntilReturn) {
  engine.typeText("x");
  tapOn(lower);
  tapOn(lower);
  engine.typeText("a");
  tapOn(upper);
  engine.typeText("b");
  engine.pressReturn();
  engine.typeText("x");
  EXPECT_EQ(lower.text(), "a");
  EXPECT_EQ(upper.text(), "b");
  // The second tap on the lower box does not begin a new edit, so three taps count as two.
  EXPECT_EQ(editsBegun, 2);
  EXPECT_FALSE(engine.wantsText());
}

TEST_F(TextBoxes, TakeNeitherKeysNorTouchesUnderAnOverlay) {
  tapOn(upper);
  engine.typeText("a");
  Cover& cover = add(std::make_shared<Cover>(), {}, 1);
  EXPECT_FALSE(engine.wantsText());
  engine.pressBackspace();
  engine.typeText("x");
  tapOn(lower);

  // With the cover off the stage, typing goes on in the upper box without another tap: its edit
  // was held up, not ended.
  cover.setPosition({5000, 5000});
  engine.typeText("b");
  EXPECT_EQ(upper.text(), "ab");
  EXPECT_EQ(lower.text(), "");
}

TEST_F(TextBoxes, OnlyTheBoxBeingEditedIsTinted) {
  tapOn(upper);
  tapOn(lower);
  EXPECT_GT(colourAt(60, 150).blue, 240);
  EXPECT_LT(colourAt(60, 50).blue, 128);
}

TEST_F(TextBoxes, ShowNoCracksAtAnOddScale) {
  // At this scale the box is 139.5 by 55.8, so its edges fall between pixels. The scans stay
  // inside it, where a gap would show as a darker pixel.
  lower.setScale(0.93F);
  for (int x = 40; x < 160; ++x) ASSERT_GT(colourAt(x, 50).red, 240) << x;
  for (int y = 30; y < 70; ++y) ASSERT_GT(colourAt(100, y).red, 240) << y;
}

}  // namespace
}  // namespace engine
