/*
 * Checks that fromUtf16 turns UTF-16 into UTF-8, with U+FFFD for each surrogate that lacks its
 * partner.
 */
#include "engine/core/Utf8.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Utf8, HalvesOfCharactersFromUtf16BecomeReplacementsAndPairsStayWhole) {
  // The explicit length of 3 keeps the text after the zero, where a plain literal would end.
  const std::pair<std::u16string, std::string> cases[]{
      {u"", ""},
      {{u"a\0b", 3}, {"a\0b", 3}},
      {u"\u00e9\u20ac\uffff", "\u00e9\u20ac\uffff"},
      {u"\U0001F600\U0010FFFF", "\U0001F600\U0010FFFF"},
      {u"x\xd800", "x\uFFFD"},
      {u"\xdc00\xd800", "\uFFFD\uFFFD"},
      {u"\xd800\U0001F600\xdfff", "\uFFFD\U0001F600\uFFFD"},
  };
  for (const auto& [utf16, utf8] : cases) EXPECT_EQ(fromUtf16(utf16), utf8);
}

}  // namespace
}  // namespace engine
