// The desktop window's icon: a bright idea, on a tile of sky.
#include "art/kit/Kit.h"

namespace art {
namespace {

void draw(Sheet& sheet) {
  sheet.picture("icon.png", tile({64, 64}, rgb(0x2F86C8)).with(icon("light-bulb", 48).at({0, 2})));
}

const Registration registration{draw};

}  // namespace
}  // namespace art
