// What the two spot-the-differences sheets share.
#pragma once

#include <string>
#include <vector>

#include "Classes/levels/mixed/SpotDifferencesLayout.h"
#include "art/kit/Drawing.h"

namespace art {

/// A scene in the coordinates of the left copy, and the things that only that copy has.
struct Differences {
  /// The part of the scene that shows.
  static constexpr Rect window = Rect::around(quillby::differences::leftPictureAt, {393, 524});

  /// The card that both copies lie on.
  static Drawing frame();

  Drawing leftPicture() const;
  /// For a right copy with a picture of its own, which can then line up exactly with its things.
  Drawing rightPicture() const;
  /// The things, each with a box that a finger can hit.
  std::vector<Drawing> objects() const;
  /// A tab below the copies that says how many differences there are.
  Drawing label() const;
  /// The line that goes under the hint.
  std::string advice() const;
  /// Both copies, with the differences ringed in each.
  Drawing solution() const;

  Drawing scene;
  std::vector<Drawing> things;  ///< Each about the origin, which goes on its point.
  quillby::differences::ObjectPoints points;
};

}  // namespace art
