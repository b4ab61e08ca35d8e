// The words of level 10 and where they lie, for the level and for its pictures.
#pragma once

#include <array>
#include <string_view>

#include "engine/core/Geometry.h"

namespace quillby::level10 {

struct Word {
  std::string_view text;
  float listY;  ///< The height of its row in the list.
  engine::Point ringPoint;
  float ringScaleX;
  float ringRotation;
  std::array<engine::Point, 7> letterPoints;  ///< One for each letter, the first letter first.
};

inline constexpr engine::Point pictureCentre{515, 364};
inline constexpr float listX = 821;
inline constexpr engine::Point strikeScale{0.5F, 0.3F};
inline constexpr float ringScaleY = 0.4F;

// clang-format off
inline constexpr std::array<Word, 7> words{{
    {"approve", 511, {330, 461}, 0.9F, -42,
     {{{469.04F, 583.58F}, {419.1F, 546.61F}, {372.25F, 502.68F}, {324.26F, 455.82F}, {279.35F, 420.88F},
       {232.49F, 377.92F}, {186.45F, 336.98F}}}},
    {"chamber", 456, {331, 384}, 0.9F, -42,
     {{{187.58F, 262.16F}, {233.46F, 296.05F}, {281.29F, 340.96F}, {329.28F, 379.95F}, {377.27F, 423.88F},
       {423.15F, 463.77F}, {467.09F, 503.73F}}}},
    {"elect", 405, {284, 299}, 0.6F, -42,
     {{{373.22F, 378.89F}, {323.28F, 333.98F}, {279.35F, 299.04F}, {232.49F, 257.13F}, {186.61F, 219.2F}}}},
    {"inherit", 352, {423, 300}, 0.84F, -42,
     {{{279.35F, 177.29F}, {327.34F, 220.17F}, {378.24F, 258.11F}, {422.18F, 300.1F}, {469.04F, 340.96F},
       {517.03F, 379.95F}, {563.88F, 425.83F}}}},
    {"lobby", 298, {517, 258}, 0.64F, -42,
     {{{603.93F, 333.01F}, {560.96F, 296.05F}, {512.97F, 259.16F}, {467.09F, 217.17F}, {420.24F, 182.23F}}}},
    {"mace", 244, {187, 441}, 0.35F, 90,
     {{{187.42F, 501.7F}, {185.47F, 458.82F}, {182.56F, 423.88F}, {183.53F, 379.95F}}}},
    {"queen", 195, {329, 135}, 0.45F, 0,
     {{{420.24F, 140.32F}, {373.22F, 140.32F}, {326.36F, 139.35F}, {278.37F, 141.38F}, {235.41F, 140.32F}}}},
}};
// clang-format on

}  // namespace quillby::level10
