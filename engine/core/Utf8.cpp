/*
 * Decodes UTF-8 one character at a time, encodes UTF-16 as UTF-8, and builds on the decoder to
 * escape text for a terminal. The decoder shortens the view it is given by at least one byte on
 * each call with text left, which is what lets the escaping loop end on damaged input.
 */
#include "engine/core/Utf8.h"

#include <fmt/core.h>

#include <array>

namespace engine {
namespace {

struct Lead {
  int length;          ///< Of the whole character, in bytes.
  unsigned char low;   ///< The second byte's range, which rules out surrogates, overlong forms and
  unsigned char high;  ///< numbers beyond U+10FFFF.
};

std::optional<Lead> leadOf(unsigned char byte) {
  if (byte < 0x80) return Lead{1, 0, 0};
  // Bytes 0x80 to 0xBF only continue a character, and 0xC0 and 0xC1 could only begin overlong
  // forms.
  if (byte < 0xC2) return std::nullopt;
  if (byte < 0xE0) return Lead{2, 0x80, 0xBF};
  if (byte == 0xE0) return Lead{3, 0xA0, 0xBF};
  if (byte == 0xED) return Lead{3, 0x80, 0x9F};
  if (byte < 0xF0) return Lead{3, 0x80, 0xBF};
  if (byte == 0xF0) return Lead{4, 0x90, 0xBF};
  if (byte < 0xF4) return Lead{4, 0x80, 0xBF};
  if (byte == 0xF4) return Lead{4, 0x80, 0x8F};
  return std::nullopt;
}

// Expects a number of at most 0x10FFFF that is no surrogate, and does not check it.
void appendUtf8(std::string& text, char32_t character) {
  const auto byte = [](char32_t bits) { return static_cast<char>(bits); };
  if (character < 0x80) {
    text += byte(character);
  } else if (character < 0x800) {
    text += {byte(0xC0 | (character >> 6)), byte(0x80 | (character & 0x3F))};
  } else if (character < 0x10000) {
    text += {byte(0xE0 | (character >> 12)), byte(0x80 | ((character >> 6) & 0x3F)),
             byte(0x80 | (character & 0x3F))};
  } else {
    text += {byte(0xF0 | (character >> 18)), byte(0x80 | ((character >> 12) & 0x3F)),
             byte(0x80 | ((character >> 6) & 0x3F)), byte(0x80 | (character & 0x3F))};
  }
}

bool isHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

std::optional<char32_t> takeCharacter(std::string_view& text) {
  if (text.empty()) return std::nullopt;
  const auto byteAt = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
  const std::optional<Lead> lead = leadOf(byteAt(0));
  const auto length = static_cast<std::size_t>(lead ? lead->length : 1);
  bool wellFormed = lead && text.size() >= length;
  // The second byte has its own range: ED A0 80, an encoded surrogate, fails here because A0 is
  // above 9F. Later bytes need only be continuation bytes.
  if (wellFormed && length > 1) wellFormed = byteAt(1) >= lead->low && byteAt(1) <= lead->high;
  for (std::size_t at = 2; wellFormed && at < length; ++at) wellFormed = (byteAt(at) & 0xC0) == 0x80;
  if (!wellFormed) {
    // Only one byte goes, so that a well-formed character right after a damaged one is still
    // found.
    text.remove_prefix(1);
    return std::nullopt;
  }

  // Indexed by the character's length, these masks keep the payload of the first byte. E2 82 AC
  // has length 3 and gives 0x2, then 0x82, then 0x20AC.
  constexpr std::array<unsigned char, 5> leadBits{0, 0x7F, 0x1F, 0x0F, 0x07};
  char32_t character = byteAt(0) & leadBits.at(length);
  for (std::size_t at = 1; at < length; ++at) character = character << 6 | (byteAt(at) & 0x3F);
  text.remove_prefix(length);
  return character;
}

bool isControl(char32_t character) { return character < U' ' || (character >= 0x7F && character <= 0x9F); }

std::string fromUtf16(std::u16string_view text) {
  constexpr char32_t replacement = 0xFFFD;
  std::string utf8;
  utf8.reserve(text.size());
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char16_t unit = text[at];
    if (isHighSurrogate(unit) && at + 1 < text.size() && isLowSurrogate(text[at + 1])) {
      // Each half carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. The
      // increment steps over the second half, which would otherwise be read again as a lone one.
      appendUtf8(utf8, 0x10000 + ((unit - 0xD800) << 10) + (text[++at] - 0xDC00));
    } else {
      appendUtf8(utf8, isHighSurrogate(unit) || isLowSurrogate(unit) ? replacement : unit);
    }
  }
  return utf8;
}

std::string escapedLine(std::string_view text) {
  std::string line;
  line.reserve(text.size());
  while (!text.empty()) {
    const std::string_view rest = text;
    const std::optional<char32_t> character = takeCharacter(text);
    // The bytes that were just cut off, found from how much shorter the text became.
    const std::string_view bytes = rest.substr(0, rest.size() - text.size());
    if (character == U'\n') {
      line += "\\n";
    } else if (character == U'\t') {
      line += "\\t";
    } else if (character == U'\\') {
      // Doubled, so that a backslash in the text cannot be mistaken for the start of an escape.
      line += "\\\\";
    } else if (character && !isControl(*character)) {
      line += bytes;
    } else {
      // Reached by stray bytes, for which `character` is empty and equals none of the above, and
      // by controls. U+0085 comes out as \xC2\x85.
      for (const char byte : bytes) line += fmt::format("\\x{:02X}", static_cast<unsigned char>(byte));
    }
  }
  return line;
}

}  // namespace engine
