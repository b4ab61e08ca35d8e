// Text from outside, such as a host's strings or a server's reply, made safe to keep, show and print.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Cuts the first character off UTF-8 text. If the text does not begin with a well-formed character (an
/// encoded surrogate, a number beyond U+10FFFF, a longer form than needed, a lone or missing byte), only the
/// first byte is cut off, and nothing is returned.
std::optional<char32_t> takeCharacter(std::string_view& text);

/// Whether a character is one of the C0 or C1 controls, or DEL.
bool isControl(char32_t character);

/// UTF-16 text, such as a Java string, in UTF-8. Each half of a surrogate pair that lacks its other half
/// becomes U+FFFD.
std::string fromUtf16(std::u16string_view text);

/// The text on one line that cannot steer a terminal: a line break becomes \n, a tab \t, a backslash \\,
/// and every other control character, and every byte that is not part of a character, \xHH.
std::string escapedLine(std::string_view text);

}  // namespace engine
