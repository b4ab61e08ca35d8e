/*
 * Builds both copies from one list of points, so that a thing, its copy and its ring share a
 * number. A touch reveals the pair's right-hand thing and its ring, and lifting the finger checks
 * whether the level is won. The rings' visibility is the only record of progress.
 */
#include "Classes/levels/mixed/SpotDifferences.h"

#include <algorithm>

#include "Classes/levels/mixed/SpotDifferencesLayout.h"

namespace quillby {

void SpotDifferences::Create_PlayArea() {
  const Puzzle given = puzzle();
  addPictures({{given.pictureFrame, differences::frameAt},
               {given.leftPicture, differences::leftPictureAt},
               {given.rightPicture, differences::rightPictureAt}});

  const std::vector<Point> left(given.objectPoints.begin(), given.objectPoints.end());
  std::vector<Point> right = left;
  // A thing at {314, 441} on the left gets its copy at {714, 441}.
  for (Point& point : right) point = point + differences::toRightCopy;
  leftObjects = addNumbered(given.objects, left);
  rightObjects = addNumbered(given.objects, right);
  differenceRings = addNumbered("Level50_Ring.png", given.ringsOn == Copy::left ? left : right);

  for (Sprite* object : rightObjects) object->setVisible(false);
  for (Sprite* ring : differenceRings) ring->setVisible(false);
}

void SpotDifferences::puzzleTouchBegan(int /*finger*/) {
  for (int k = 1; k <= leftObjects.size(); ++k) {
    // The loop goes on after a hit, so one tap where two things overlap finds both.
    if (!isTouched(leftObjects[k]) && !isTouched(rightObjects[k])) continue;
    TapSound();
    rightObjects[k].setVisible(true);
    differenceRings[k].setVisible(true);
  }
}

void SpotDifferences::puzzleTouchEnded(int /*finger*/) {
  if (!std::ranges::all_of(differenceRings, &Sprite::isVisible)) return;
  log("Game Complete");
  succeed();
}

}  // namespace quillby
