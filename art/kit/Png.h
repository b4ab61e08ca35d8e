#pragma once

#include <string>

namespace art {

class Canvas;

/// The canvas as a PNG file with straight alpha, ready to be drawn with bilinear filtering.
std::string encodePng(const Canvas& canvas);

}  // namespace art
