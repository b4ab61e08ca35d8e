// Where things stand in level 82, for the level and for its pictures.
#pragma once

#include <array>

#include "engine/core/Geometry.h"

namespace quillby::level82 {

inline constexpr engine::Point frameAt{359, 364};
inline constexpr engine::Point panelAt{851, 366};

/// The panel place of a piece that is in the frame from the start.
inline constexpr engine::Point offPanel{100000, 10000000};

struct Piece {
  engine::Point place;
  engine::Point onPanel = offPanel;

  constexpr bool isMissing() const { return onPanel != offPanel; }
};

/// In reading order, four to a row.
inline constexpr std::array<Piece, 20> jigsaw{{
    {{145, 568}},
    {{285, 557}, {755, 579}},
    {{430, 571}, {846, 586}},
    {{557, 559}, {926, 580}},
    {{162, 470}, {756, 498}},
    {{286, 473}},
    {{431, 474}, {937, 501}},
    {{578, 475}, {750, 421}},
    {{142, 372}, {842, 405}},
    {{289, 374}, {934, 419}},
    {{453, 375}, {766, 275}},
    {{580, 374}, {854, 227}},
    {{142, 271}},
    {{286, 270}},
    {{433, 284}},
    {{560, 275}},
    {{163, 172}},
    {{287, 185}},
    {{429, 184}},
    {{578, 183}},
}};

}  // namespace quillby::level82
