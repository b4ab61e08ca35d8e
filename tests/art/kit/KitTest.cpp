/*
 * Draws with the art kit and checks the resulting pixels, sizes and errors. Most tests compose a
 * Drawing, render it to a Canvas at the game's scale and then look at single pixels or at all of
 * them. One helper converts between the game's coordinates, where y points up from a sprite's
 * centre, and the rows of a picture, which run down from its top.
 */
#include "art/kit/Kit.h"

#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <stdexcept>

#include "art/kit/Canvas.h"
#include "art/kit/Png.h"

namespace art {
namespace {

constexpr std::uint32_t solidRed = 0xFFFF0000;
constexpr Colour pureRed = rgb(0xFF0000);

/// The pixel that shows at `point` when the game puts the drawing's picture at `position`.
std::uint32_t shown(const Drawing& drawing, Point position, Point point) {
  const Canvas canvas(drawing, pixelsPerUnit);
  // The picture's centre lies at the given position. At 2 pixels per unit, a point 110 units left
  // of it and 84 above is 220 columns left of the middle and 168 rows above it.
  const Point offset = (point - position) * pixelsPerUnit;
  const int x = canvas.width() / 2 + static_cast<int>(offset.x);
  const int y = canvas.height() / 2 - static_cast<int>(offset.y);
  return canvas.pixels()[y * canvas.width() + x];
}

TEST(ArtKit, ABoardDrawnInScreenCoordinatesLinesUpWithItsSprite) {
  constexpr Point cell{430, 520};
  constexpr Point sprite{540, 436};
  const Drawing board = card({400, 300}).at({500, 420}) + rectangle({3, 3}).at(cell).fill(pureRed);
  // The picture is centred on the sprite's point and shown there, so the red cell must come out at
  // the screen point where it was drawn.
  EXPECT_EQ(shown(board.around(sprite), sprite, cell), solidRed);
}

TEST(ArtKit, AnglesRunClockwise) {
  // A dot straight above the centre must end up to its right after a quarter turn.
  const Drawing hand = blank({100, 100}).with(circle(5).fill(pureRed), {0, 40});
  EXPECT_EQ(shown(hand.rotated(90), {}, {40, 0}), solidRed);
  // From 0 to 90 the sector covers the upper right quarter, where (20, 20) lies well within the
  // radius of 50.
  EXPECT_EQ(shown(sector(50, 0, 90).fill(pureRed).around({}), {}, {20, 20}), solidRed);
}

TEST(ArtKit, NeighbouringCutOutsCloseWithoutASeam) {
  const Drawing scene = rectangle({300, 300}).fill(pureRed);
  // The pieces meet at x = -0.3, which falls inside a pixel, so each covers that column only in
  // part. The tab of one fits the notch of the other.
  const Drawing left = scene.cutOut(jigsawPiece({-100.3F, -50, 100, 100}, {.right = 1}));
  const Drawing right = scene.cutOut(jigsawPiece({-0.3F, -50, 100, 100}, {.left = -1}));
  // The crop lies wholly inside the scene, so a single pixel that is not pure red betrays the
  // seam.
  const Canvas joint((left + right).cropped({-40, -40, 80, 80}), pixelsPerUnit);
  EXPECT_EQ(std::ranges::count(joint.pixels(), solidRed), std::ssize(joint.pixels()));
}

TEST(ArtKit, CardsMeasureExactlyTheSizeAskedFor) {
  // 91 units at 2 pixels each make 182. Neither the long word nor an icon may stretch a card.
  constexpr Size size{91, 91};
  for (const Drawing& piece :
       {wordCard(size, "A word far too long for it"), iconCard(size, "giraffe", "Giraffe"), slot(size),
        button(size, "OK"), questionBadge(91), ringMark(size)}) {
    const Canvas canvas(piece, pixelsPerUnit);
    EXPECT_EQ(canvas.width(), 182);
    EXPECT_EQ(canvas.height(), 182);
  }
}

TEST(ArtKit, LongTextIsKeptWholeAndWordsShareABaseline) {
  EXPECT_GT(text(std::string(80, 'm')).size().width, 79 * text("m").size().width);
  // Both letters stand on the baseline without reaching below it, so their trimmed boxes must
  // start at the same height.
  EXPECT_NEAR(text("x").trimmed().box().y, text("H").trimmed().box().y, 0.5);
}

TEST(ArtKit, MistakesAreErrorsAndNotBlankPictures) {
  EXPECT_THROW(icon("no-such-thing"), std::runtime_error);
  EXPECT_THROW(repaintedIcon("cat", 50, {{rgb(0x123456), pureRed}}), std::runtime_error);
  EXPECT_THROW(text("猫"), std::runtime_error);
  EXPECT_THROW(Path("M0 0 L10"), std::runtime_error);
  EXPECT_THROW(makeSheet("NoSuchSheet", "."), std::runtime_error);
}

TEST(ArtKit, PicturesHaveStraightAlphaAndColourBeyondTheirEdges) {
  // A half transparent unit in the middle of a picture two units wide gives rows of four pixels:
  // clear, veiled, veiled, clear.
  const Drawing veil = rectangle({1, 1}).fill(pureRed.withAlpha(0.5F)).sized({2, 1});
  const std::string file = encodePng(Canvas(veil, pixelsPerUnit));

  png_image image{.version = PNG_IMAGE_VERSION};
  ASSERT_TRUE(png_image_begin_read_from_memory(&image, file.data(), file.size()));
  std::vector<std::uint8_t> bytes(PNG_IMAGE_SIZE(image));
  ASSERT_TRUE(png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr));
  // The first two pixels are enough. The clear one must still be red, and the veiled one must keep
  // its red at 255 with an alpha of 128, where premultiplied colour would have halved it.
  bytes.resize(8);
  EXPECT_EQ(bytes, (std::vector<std::uint8_t>{255, 0, 0, 0, 255, 0, 0, 128}));
}

}  // namespace
}  // namespace art
