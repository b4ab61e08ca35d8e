// Level 51: CAT - T + R = CAR.

#include "art/kit/Kit.h"

namespace art {
namespace {

using namespace palette;

// Draws the cat, the three vehicle buttons and a hint that sets CAT beside CAR, each word under
// its picture. A word is split into three tiles, and the last one takes all that follows the
// second letter, in its own colour. Words should therefore have three letters; with fewer than
// two, substr throws.
Drawing spelled(std::string_view word, Colour last) {
  return row({wordTile({64, 70}, word.substr(0, 1), cream), wordTile({64, 70}, word.substr(1, 1), cream),
              wordTile({64, 70}, word.substr(2), last)},
             6);
}

/// The outline keeps a pale roof from fading into the card.
Drawing vehicle(Size size, std::string_view name, std::string_view caption) {
  return pictureCard(size, icon(name).outlined(ink, 1.2F), caption);
}

void draw(Sheet& sheet) {
  constexpr Size size{256, 230};
  // The car is kept because the hint shows the very same card as its button.
  const Drawing car = vehicle(size, "automobile", "Car");
  sheet.picture("Level51_Cat.png", iconCard({170, 170}, "cat-face"));
  sheet.picture("Level51_1-Car-Button.png", car);
  sheet.picture("Level51_2-Truck-BUtton.png", vehicle(size, "delivery-truck", "Truck"));
  sheet.picture("Level51_3-Bus-Button.png", vehicle(size, "bus", "Bus"));
  sheet.hint(51,
             row({column({iconCard(size, "cat-face", "Cat"), spelled("CAT", red)}), arrow({}, {70, 0}),
                  column({car, spelled("CAR", green)})}),
             "Take away the T and put an R in its place.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
