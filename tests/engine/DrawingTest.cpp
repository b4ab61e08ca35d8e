// What ends up in the pixels.

#include <SDL_image.h>
#include <gmock/gmock.h>

#include "engine/data/Assets.h"
#include "engine/device/Image.h"
#include "engine/device/TextureCache.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/scene/Label.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/RenderTexture.h"
#include "tests/support/Scratch.h"
#include "tests/support/Stage.h"

namespace engine {
namespace {

constexpr Colour black{0, 0, 0};
constexpr Colour red{255, 0, 0};
constexpr Colour green{0, 255, 0};

// Adds up the differences of the three colour channels and leaves alpha out, so blending or
// scaling may shift a colour by up to 23 in total before a match fails.
MATCHER_P(Looks, colour, "") {
  return std::abs(arg.red - colour.red) + std::abs(arg.green - colour.green) +
             std::abs(arg.blue - colour.blue) <
         24;
}

class DrawingTest : public testing::Test {
 protected:
  /// A square picture whose top left quarter is red, and the rest `colour`.
  void paint(const std::string& name, int pixels, Colour colour) {
    // An odd size rounds down here: 801 pixels give a red quarter of 400. The whole picture is
    // filled first, since the second fill would otherwise be painted over. Painting under a name
    // already used replaces that file, which later tests rely on.
    const Image image = makeImage(pixels, pixels);
    const SDL_Rect quarter{0, 0, pixels / 2, pixels / 2};
    SDL_FillRect(image.get(), nullptr, SDL_MapRGB(image->format, colour.red, colour.green, colour.blue));
    SDL_FillRect(image.get(), &quarter, SDL_MapRGB(image->format, 255, 0, 0));
    IMG_SavePNG(image.get(), folder.path(name).c_str());
  }

  void SetUp() override { paint("green.png", 200, green); }

  // Members are built in this order and torn down in reverse. The stage takes its path from the
  // folder, so the folder has to come first.
  support::ScratchFolder folder;
  support::FaultRecorder faults;
  support::Stage stage{folder.path()};
};

TEST_F(DrawingTest, PicturesStandUprightAtHalfTheirPixelsAndSwapInPlace) {
  // 200 pixels become 100 points, so centred on {100, 100} the sprite covers 50 to 150 both ways.
  // The y axis points up: red at (55, 145) is the picture's top left, and (155, 55) is just past
  // its right edge.
  Sprite& sprite = stage.add(Sprite::create("green.png"), {100, 100});
  EXPECT_THAT(stage.colourAt(55, 145), Looks(red));
  EXPECT_THAT(stage.colourAt(145, 55), Looks(green));
  EXPECT_THAT(stage.colourAt(155, 55), Looks(black));

  paint("small.png", 20, Colour{});
  // The new file is only 20 pixels wide, yet the samples still lie near 55 and 145, so the sprite
  // must keep its size of 100 points. The clockwise quarter turn then brings the red corner from
  // top left to top right.
  sprite.setPicture("small.png");
  sprite.setRotation(90);
  EXPECT_THAT(stage.colourAt(145, 145), Looks(red));
  EXPECT_THAT(stage.colourAt(55, 55), Looks(Colour{}));
}

TEST_F(DrawingTest, ABackdropOfOddSizeIsWholeAtEitherDensity) {
  paint("backdrop.png", 801, green);
  // 801 pixels are 400.5 points, so around {0, 200} the picture reaches right to x = 200.25 and
  // down to y = -0.25. Its red quarter ends at x = -0.25 and y = 200.25, just outside the stage,
  // so both sampled corners must be green.
  stage.add(Sprite::create("backdrop.png"), {0, 200});
  for (const float designSide : {200.0F, 100.0F}) {
    director().setDesignSize({designSide, designSide});
    EXPECT_THAT(stage.colourAt(199, 0), Looks(green));
    EXPECT_THAT(stage.colourAt(0, 199), Looks(green));
  }
}

TEST_F(DrawingTest, ALargeTurnedPictureDoesNotTear) {
  paint("large.png", 2000, green);
  // The sprite is 1000 points wide and covers the whole stage. Turned by 45 degrees clockwise, its
  // red quarter becomes a wedge pointing straight up from the centre, which is why both samples
  // beside x = 100 at the top are red while left and right are green.
  stage.add(Sprite::create("large.png"), {100, 100}).setRotation(45);
  EXPECT_THAT(stage.colourAt(90, 180), Looks(red));
  EXPECT_THAT(stage.colourAt(110, 180), Looks(red));
  EXPECT_THAT(stage.colourAt(180, 100), Looks(green));
  EXPECT_THAT(stage.colourAt(20, 100), Looks(green));
}

TEST_F(DrawingTest, TheTimerFillsClockwiseFromTwelve) {
  stage.add(std::make_shared<ProgressTimer>("green.png"), {100, 100}).progressTo(10, 100);
  // Four of ten seconds fill 40 percent, or 144 degrees. Seen from the centre, (145, 145) lies at
  // 45 degrees and (140, 70) at about 127, both filled; (110, 55) at about 167 and (90, 140) at
  // about 346 are still empty.
  stage.wait(4);
  EXPECT_THAT(stage.colourAt(145, 145), Looks(green));
  EXPECT_THAT(stage.colourAt(140, 70), Looks(green));
  EXPECT_THAT(stage.colourAt(110, 55), Looks(black));
  EXPECT_THAT(stage.colourAt(90, 140), Looks(black));
}

TEST_F(DrawingTest, StampsOutliveALostSurfaceButNotClearing) {
  RenderTexture& sheet = stage.add(std::make_shared<RenderTexture>(Size{200, 200}), {100, 100});
  const auto brush = Sprite::create("green.png");
  brush->setScale(0.4F);
  // At 0.4 of 100 points the brush covers 20 to 60 on the sheet, so (50, 30) falls in its lower
  // right, green part. The brush is never added to the stage; only its stamp can show.
  brush->setPosition({40, 40});
  sheet.stamp(*brush);
  EXPECT_THAT(stage.colourAt(50, 30), Looks(green));

  // The file changes colour before the reload, so white at the same spot proves that the stamp was
  // drawn anew from the picture as it is now, not merely left over.
  paint("green.png", 200, Colour{});
  stage.engine.reloadGraphics();
  EXPECT_THAT(stage.colourAt(50, 30), Looks(Colour{}));
  sheet.clear();
  EXPECT_THAT(stage.colourAt(50, 30), Looks(black));
}

TEST_F(DrawingTest, AParticleShowsTheLastCellThoughSevenSeventhsRoundToOverOne) {
  // Cells count from 0, so shape 6 is the last of 7. Its far edge is the one that rounding can
  // push past the end of the picture.
  folder.write("effect.plist",
               "<plist><dict><key>picture</key><string>green.png</string><key>shapes</key><real>7</real>"
               "<key>bursts</key><array><dict><key>shape</key><real>6</real></dict></array></dict></plist>");
  stage.add(ParticleSystem::create("effect.plist"), {100, 100});
  stage.wait(0.1);
  EXPECT_THAT(stage.colourAt(100, 100), Looks(green));
}

TEST_F(DrawingTest, BadPicturesAndFontsAreReportedOnceAndDrawNothing) {
  folder.write("text.png", "This is not a picture, though it is long enough.");
  // The first 60 bytes still begin like a real PNG, so this file fails later in decoding than the
  // plain text does.
  folder.write("cut.png", folder.read("green.png").substr(0, 60));
  folder.write("text.ttf", "Nor is this a font.");
  const std::string font = Assets(quillby::builtAssetsFolder()).read("Fredoka-Medium.ttf").value();
  folder.write("cut.ttf", font.substr(0, font.size() / 2));
  fonts().setFaces({{"text", "text.ttf"}, {"cut", "cut.ttf"}});
  for (const char* name : {"absent.png", "text.png", "cut.png"}) stage.add(Sprite::create(name), {100, 100});
  for (const char* face : {"text", "cut"}) stage.add(Label::create("Hello", {.font = face}), {100, 100});

  EXPECT_THAT(stage.colourAt(100, 100), Looks(black));
  // A further draw gives each broken file another chance to be reported, which would break the
  // exact counts below.
  stage.engine.draw();
  EXPECT_THAT(stage.missing,
              testing::UnorderedElementsAre("absent.png", "text.png", "cut.png", "text.ttf", "cut.ttf"));
  EXPECT_EQ(faults.lines().size(), 5U);
}

TEST_F(DrawingTest, ASceneChangeDropsThePicturesThatTheNewSceneLacks) {
  paint("kept.png", 20, green);
  // Weak pointers let the test watch the textures without keeping them alive itself.
  const std::weak_ptr<const Texture> dropped = textureCache().picture("green.png");
  const std::weak_ptr<const Texture> kept = textureCache().picture("kept.png");
  const auto next = std::make_shared<Scene>();
  next->addChild(Sprite::create("kept.png"));
  director().replaceScene(next);
  stage.wait(0.1);
  EXPECT_TRUE(dropped.expired());
  EXPECT_FALSE(kept.expired());
}

TEST(Labels, StackTheirLinesAndTakeTheOutlinesOfTheRule) {
  support::Stage stage;
  const Size line = Label::create("wide line", {})->size();
  // The trailing line break opens a third, empty line that still counts towards the height, while
  // the width is that of the widest line.
  EXPECT_EQ(Label::create("a\nwide line\n", {})->size(), (Size{line.width, 3 * line.height}));

  // White text is outlined in green, and red text not at all.
  fonts().setOutlines([](Colour text) { return text == red ? std::nullopt : std::optional(green); });
  stage.add(Label::create("I", {.size = 160}), {60, 100});
  stage.add(Label::create("I", {.size = 160, .colour = red}), {140, 100});
  for (const auto& [middle, letter, outline] :
       {std::tuple{60, Colour{}, green}, std::tuple{140, red, black}}) {
    EXPECT_THAT(stage.colourAt(middle, 100), Looks(letter));
    // Walks right from the middle of the letter to the first pixel that is not exactly its colour.
    // Four pixels further is beyond the blended edge, inside the outline or on the bare
    // background. The limit of 40 keeps the walk from reaching the other letter, 80 away.
    int edge = middle;
    while (edge < middle + 40 && stage.colourAt(edge, 100) == letter) ++edge;
    EXPECT_THAT(stage.colourAt(edge + 4, 100), Looks(outline)) << middle;
  }
}

}  // namespace
}  // namespace engine
