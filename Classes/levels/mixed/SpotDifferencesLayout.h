// Where the two spot-the-differences levels put their pictures, and the things that the right copy lacks.
#pragma once

#include <array>

#include "engine/core/Geometry.h"

namespace quillby::differences {

inline constexpr engine::Point frameAt{498, 355};
inline constexpr engine::Point leftPictureAt{299, 356};
inline constexpr engine::Point rightPictureAt{698, 355};

/// From a thing in the left copy to its place in the right one.
inline constexpr engine::Point toRightCopy{400, 0};

/// In the left copy.
using ObjectPoints = std::array<engine::Point, 6>;

inline constexpr ObjectPoints level50{
    {{314, 441}, {466, 467}, {235, 289}, {297, 207}, {396, 226}, {463, 155}}};
inline constexpr ObjectPoints level78{
    {{206, 297}, {135, 243}, {119, 128}, {418, 198}, {430, 342}, {449, 555}}};

}  // namespace quillby::differences
