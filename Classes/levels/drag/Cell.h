#pragma once

#include "engine/core/Geometry.h"

namespace quillby {

/// A place on a board, and the piece that belongs there.
struct Cell {
  engine::Point at;
  int piece = 0;
  int twin = 0;  ///< Another piece that looks the same and does as well, if there is one.

  constexpr bool wants(int number) const { return number == piece || number == twin; }
};

}  // namespace quillby
