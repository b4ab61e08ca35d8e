// The chain of level 35, which the level shows and its hint repeats.
#pragma once

#include <array>

#include "engine/core/Geometry.h"

namespace quillby::level35 {

struct Element {
  int kind;
  engine::Point at;
};

inline constexpr engine::Point necklaceCentre{520, 336};

/// By kind, not in the order of the chain.
inline constexpr std::array<Element, 16> elements{{{1, {354, 174}},
                                                   {1, {233, 354}},
                                                   {1, {411, 497}},
                                                   {1, {624, 498}},
                                                   {1, {806, 354}},
                                                   {1, {687, 174}},
                                                   {2, {244, 267}},
                                                   {2, {560, 502}},
                                                   {2, {759, 424}},
                                                   {2, {760, 207}},
                                                   {3, {287, 208}},
                                                   {3, {278, 425}},
                                                   {3, {339, 474}},
                                                   {3, {480, 502}},
                                                   {3, {694, 474}},
                                                   {3, {805, 270}}}};

/// The number, from 1, of the element that stands where one of kind 2 belongs.
inline constexpr int misfit = 13;

}  // namespace quillby::level35
