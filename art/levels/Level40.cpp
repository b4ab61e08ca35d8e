// Level 40: eight toys, three of them to be remembered.

#include "Classes/levels/mixed/Level40Layout.h"
#include "art/kit/Kit.h"

namespace art {
namespace {

void draw(Sheet& sheet) {
  std::vector<Drawing> toys;
  for (const char* name :
       {"soccer-ball", "teddy-bear", "locomotive", "drum", "kite", "rocket", "robot", "sailboat"}) {
    toys.push_back(pictureCard({204, 210}, icon(name).padded(4)));
  }
  sheet.pictures("Level40_Object-%d.png", toys);
  sheet.picture("Level40_OK_Button.png", button({170, 104}, "OK"));

  std::vector<Drawing> shown;
  for (const int id : quillby::level40::shownIds) shown.push_back(ticked(toys[id - 1]));
  sheet.hint(40, row(shown, 0), "These are the three toys that you saw.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
