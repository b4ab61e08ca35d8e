/*
 * Cuts text into views and reads numbers out of them. The views point into the caller's text,
 * which has to outlive them. toPair splits at the comma, and toNumber trims blanks around either
 * number.
 */
#include "engine/data/Text.h"

#include <charconv>
#include <limits>

namespace engine {

std::string_view trimmed(std::string_view text) {
  constexpr std::string_view blanks = " \t\r\n";
  const std::size_t first = text.find_first_not_of(blanks);
  // Nothing but blanks: there is no last character to measure to.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::pair<std::string_view, std::string_view> splitAt(std::string_view text, char separator) {
  const std::size_t at = text.find(separator);
  if (at == std::string_view::npos) return {text, {}};
  return {text.substr(0, at), text.substr(at + 1)};
}

template <typename Number>
std::optional<Number> toNumber(std::string_view text) {
  text = trimmed(text);
  // from_chars takes a minus sign but no plus.
  if (text.starts_with('+')) text.remove_prefix(1);
  double number = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // Written so that NaN does not fit either.
  const bool fits =
      number >= std::numeric_limits<Number>::lowest() && number <= std::numeric_limits<Number>::max();
  if (error != std::errc{} || stop != end || !fits) return std::nullopt;
  // An int loses its fraction here: "2.9" gives 2, while "2147483648" was turned down above as too
  // large.
  return static_cast<Number>(number);
}

template std::optional<int> toNumber(std::string_view text);
template std::optional<float> toNumber(std::string_view text);

std::optional<Point> toPair(std::string_view text) {
  const auto [first, second] = splitAt(text, ',');
  const std::optional<float> x = toNumber<float>(first);
  const std::optional<float> y = toNumber<float>(second);
  // "1,2,3" fails: the second part is "2,3", and the parse stops at its comma.
  if (!x || !y) return std::nullopt;
  return Point{*x, *y};
}

}  // namespace engine
