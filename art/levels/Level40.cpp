// Level 40: eight toys, three of them to be remembered.

#include "Classes/levels/mixed/Level40Layout.h"
#include "art/kit/Kit.h"

namespace art {
namespace {

void draw(Sheet& sheet) {
  std::vector<Drawing> toys;
  for (const char* name :
       {"soccer-ball", "teddy-bear", "locomotive", "drum", "kite", "rocket", "robot", "sailboat"}) {
    // The blue panel keeps a white mast or a thin string from vanishing on the card.
    const Drawing panel = rectangle({182, 178}, 12).fill(downwards(rgb(0x6EC6F5), palette::paleBlue));
    toys.push_back(card({204, 210}, panel.with(icon(name, 152).outlined(palette::navy, 1.5F))));
  }
  sheet.pictures("Level40_Object-%d.png", toys);
  sheet.picture("Level40_OK_Button.png", button({170, 104}, "OK"));

  std::vector<Drawing> shown;
  for (const int id : quillby::level40::shownIds) shown.push_back(column({toys[id - 1], tickMark()}, 10));
  sheet.hint(40, row(shown), "These are the three toys that you saw.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
