/*
 * Lays out a row of seven slots and twelve pieces, five of which are left over when the slots are
 * full. Pieces 10 and 11 are twins for one slot, as are 5 and 2, so one of each pair stays out; 1,
 * 6 and 7 belong in none.
 */
#pragma once

#include <array>

#include "Classes/levels/drag/Cell.h"

namespace quillby::level75 {

inline constexpr engine::Point panelAt{512, 385};
// The width and the slots' spacing must agree: 74 + 20 = 94, the step from 230 to 324.
inline constexpr engine::Size slotSize{74, 88};

/// The slots stand 20 units apart.
inline constexpr std::array<Cell, 7> cells{{{{230, 385}, 12},
                                            {{324, 385}, 4},
                                            {{418, 385}, 9},
                                            {{512, 385}, 3},
                                            {{606, 385}, 8},
                                            {{700, 385}, 10, 11},
                                            {{794, 385}, 5, 2}}};

// Pieces 1 to 6 form the lower row and 7 to 12 the upper, 150 units apart in both.
inline constexpr std::array<engine::Point, 12> homePoints{{{178, 153},
                                                           {328, 153},
                                                           {478, 153},
                                                           {628, 153},
                                                           {778, 153},
                                                           {928, 153},
                                                           {104, 268},
                                                           {254, 268},
                                                           {404, 268},
                                                           {554, 268},
                                                           {704, 268},
                                                           {854, 268}}};

}  // namespace quillby::level75
