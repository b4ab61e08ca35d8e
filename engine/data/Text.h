// Small steps of reading text, shared by the readers of files.
#pragma once

#include <optional>
#include <string_view>
#include <utility>

#include "engine/core/Geometry.h"

namespace engine {

/// The text without the white space at its ends.
std::string_view trimmed(std::string_view text);

/// What stands before and after the first `separator`. Without one, all of the text stands before.
std::pair<std::string_view, std::string_view> splitAt(std::string_view text, char separator);

/// The text as a decimal number, if it is nothing else and fits a `Number` (int or float).
template <typename Number>
std::optional<Number> toNumber(std::string_view text);

/// Two numbers with a comma between them.
std::optional<Point> toPair(std::string_view text);

}  // namespace engine
