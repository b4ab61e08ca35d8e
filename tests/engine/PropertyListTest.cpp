/*
 * Parses property lists from text and checks lookups, number conversion and error messages.
 * Looking up something that is not there gives an empty value instead of failing, so lookups can
 * be chained and only the final conversion has to be tested. Conversions return nothing when the
 * text does not fit the type asked for.
 */
#include "engine/data/PropertyList.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

PropertyList leaf(const std::string& text) {
  return PropertyList::parse("<plist><string>" + text + "</string></plist>").value.value();
}

TEST(PropertyList, ReadsNestedValuesInFileOrder) {
  const PropertyList list = PropertyList::parse(R"(<?xml version="1.0"?><!DOCTYPE plist>
    <plist version="1.0"><dict>
      <key>name</key><string>overwritten</string>
      <!-- A comment is not a value. -->
      <key>body</key><dict><key>solid</key><true/><key>mass</key><real>2.5</real></dict>
      <key>corners</key><array><string>{1,2}</string><integer>7</integer></array>
      <key>name</key><string>cat &amp; dog</string>
    </dict></plist>)")
                                .value.value();

  // When a key occurs twice, the later value wins.
  EXPECT_EQ(list["name"].toText(), "cat & dog");
  EXPECT_EQ(list["body"]["solid"].toInt(), 1);
  EXPECT_EQ(list["body"]["mass"].toFloat(), 2.5F);
  EXPECT_EQ(list["body"].items().at(1).key(), "mass");
  EXPECT_EQ(list["corners"].items().at(0).toPoint(), (Point{1, 2}));
  EXPECT_EQ(list["corners"].items().at(1).toText(), "7");
  EXPECT_FALSE(list["body"].toText());
  EXPECT_FALSE(list["corners"][""].exists());
  EXPECT_FALSE(list["no"]["such"]["path"].toInt());
}

TEST(PropertyList, ConvertsOnlyWholeNumbersThatFit) {
  // The fraction is cut off towards zero, not rounded down to -4.
  EXPECT_EQ(leaf(" -3.9 ").toInt(), -3);
  // A float cannot hold this number exactly and would turn it into 2147483648, so the conversion
  // must not pass through one.
  EXPECT_EQ(leaf("2147483647").toInt(), 2147483647);
  EXPECT_FALSE(leaf("2147483648").toInt());
  EXPECT_EQ(leaf("{ -1.5 , +2e1 }").toPoint(), (Point{-1.5F, 20}));
  // 1e39 is too large for a float, and 1e999 even for a double.
  for (const char* text : {"", "12 apples", "nan", "inf", "1e39", "1e999"}) {
    EXPECT_FALSE(leaf(text).toFloat()) << text;
    EXPECT_FALSE(leaf(text).toInt()) << text;
  }
  for (const char* text : {"{", "{,}", "1,2", "{1}", "{1,2,3}", "{1,nan}"}) {
    EXPECT_FALSE(leaf(text).toPoint()) << text;
  }
}

TEST(PropertyList, SaysWhyADocumentIsMalformed) {
  std::string opening;
  std::string closing;
  // The nesting is well formed, so only its depth can be refused. Without a limit, a parser that
  // calls itself for each level could run out of stack.
  for (int i = 0; i < 100000; ++i) {
    opening += "<array>";
    closing += "</array>";
  }
  const std::pair<std::string, std::string> cases[] = {
      {"", "bad XML"},
      {"<plist><dict>", "bad XML"},
      {"<html/>", "not a property list"},
      {"<plist><dict><key>a</key></dict></plist>", "missing"},
      {"<plist><dict><true/></dict></plist>", "no key"},
      {"<plist><array><colour/></array></plist>", "no value"},
      {"<plist>" + opening + closing + "</plist>", "too deeply"}};
  // A document that fails must give no value at all, not a partial one, and its error must contain
  // the cause listed beside it.
  for (const auto& [xml, cause] : cases) {
    const Parsed<PropertyList> parsed = PropertyList::parse(xml);
    EXPECT_FALSE(parsed.value) << cause;
    EXPECT_NE(parsed.error.find(cause), std::string::npos) << parsed.error;
  }
}

}  // namespace
}  // namespace engine
