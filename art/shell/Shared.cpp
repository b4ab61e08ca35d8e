// Pictures that several levels use.

#include "art/kit/Kit.h"

namespace art {
namespace {

using namespace palette;

void draw(Sheet& sheet) {
  sheet.picture("hidden copy.png", blank({50, 50}));
  // The same OK button goes out under two names, so a change to its size or label has to be made
  // on both lines.
  sheet.picture("Level12_OK_Button.png", button({124, 84}, "OK"));
  sheet.picture("Level24_main_OK_Button.png", button({124, 84}, "OK"));
  sheet.picture("L26_Question-Mark.png", questionBadge(60).sized({76, 76}));
  sheet.picture("Level50_Ring.png", ringMark({88, 88}));
}

const Registration registration{draw};

}  // namespace
}  // namespace art
