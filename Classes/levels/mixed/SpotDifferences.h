#pragma once

#include <span>

#include "Classes/frame/LevelFrame.h"

namespace quillby {

/// Two copies of a picture side by side. The right one lacks a few things, and a tap on such a thing's place,
/// in either copy, puts it there and rings it. No tap is wrong.
class SpotDifferences : public LevelFrame {
 protected:
  enum class Copy { left, right };

  struct Puzzle {
    std::string pictureFrame;
    std::string leftPicture;
    std::string rightPicture;
    std::string objects;                  ///< The pattern of the things' pictures.
    std::span<const Point> objectPoints;  ///< In the left copy.
    Copy ringsOn = Copy::left;
  };

  virtual Puzzle puzzle() const = 0;

 private:
  void Create_PlayArea() final;
  void puzzleTouchBegan(int finger) final;
  void puzzleTouchEnded(int finger) final;

  Numbered<Sprite> leftObjects;
  Numbered<Sprite> rightObjects;
  Numbered<Sprite> differenceRings;  ///< A difference is found when its ring shows.
};

}  // namespace quillby
