/*
 * Parses XML with pugixml and copies its elements into a tree of values that no longer needs the
 * document. The reader descends recursively, and the first malformed value makes the whole parse
 * fail. Lookups and conversions then work on the finished tree and answer a wrong kind or a
 * missing key without failing.
 */
#include "engine/data/PropertyList.h"

#include <fmt/core.h>

#include <algorithm>
#include <pugixml.hpp>

#include "engine/data/Text.h"

namespace engine {
namespace {

// Bounds the recursion, so that a deeply nested file gives an error instead of exhausting the
// stack. The root counts as 1.
constexpr int maxDepth = 32;

}  // namespace

// Nested in PropertyList so that it can fill in the private fields.
class PropertyList::Reader {
 public:
  static Parsed<PropertyList> read(pugi::xml_node element, int depth) {
    if (depth > maxDepth) return Malformed{"values are nested too deeply"};
    const std::string_view name = element.name();
    if (name == "dict") return readItems(element, Kind::dictionary, depth);
    if (name == "array") return readItems(element, Kind::array, depth);
    if (name == "true") return leaf("1");
    if (name == "false") return leaf("0");
    if (name == "string" || name == "integer" || name == "real" || name == "date" || name == "data") {
      return leaf(element.child_value());
    }
    // A null element has an empty name and ends up here too, as when the root is empty or a
    // dictionary ends with a key.
    return Malformed{element ? fmt::format("no value at byte {}", element.offset_debug())
                             : "a value is missing"};
  }

 private:
  static PropertyList leaf(std::string text) {
    PropertyList value;
    value.kind_ = Kind::leaf;
    value.text_ = std::move(text);
    return value;
  }

  static Parsed<PropertyList> readItems(pugi::xml_node parent, Kind kind, int depth) {
    PropertyList container;
    container.kind_ = kind;
    for (pugi::xml_node child = parent.first_child(); child; child = child.next_sibling()) {
      std::string key;
      if (kind == Kind::dictionary) {
        if (std::string_view(child.name()) != "key") {
          return Malformed{fmt::format("no key at byte {}", child.offset_debug())};
        }
        key = child.child_value();
        // Keys and values alternate as siblings: this moves from the key to its value, and the
        // loop's own step then moves on to the next key.
        child = child.next_sibling();
      }
      Parsed<PropertyList> item = read(child, depth + 1);
      // Passes the cause up unchanged through every level.
      if (!item.value) return item;
      item.value->key_ = std::move(key);
      container.items_.push_back(std::move(*item.value));
    }
    return container;
  }
};

Parsed<PropertyList> PropertyList::parse(std::string_view xml) {
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
  if (!result) return Malformed{fmt::format("bad XML at byte {}: {}", result.offset, result.description())};
  const pugi::xml_node root = document.child("plist");
  if (!root) return Malformed{"not a property list"};
  return Reader::read(root.first_child(), 1);
}

std::optional<PropertyList> PropertyList::load(const Assets& assets, const std::string& name) {
  return loadAsset<PropertyList>(assets, name, parse);
}

const PropertyList& PropertyList::operator[](std::string_view key) const {
  // Shared and static, so that the reference stays valid and a chain of lookups can go on from it.
  static const PropertyList absent;
  if (!isDictionary()) return absent;
  // Searched from the back, so that the later of two equal keys is found first.
  const auto found = std::ranges::find(items_.rbegin(), items_.rend(), key, &PropertyList::key_);
  return found == items_.rend() ? absent : *found;
}

std::optional<std::string> PropertyList::toText() const {
  if (kind_ != Kind::leaf) return std::nullopt;
  return text_;
}

std::optional<int> PropertyList::toInt() const { return toNumber<int>(text_); }

std::optional<float> PropertyList::toFloat() const { return toNumber<float>(text_); }

std::optional<Point> PropertyList::toPoint() const {
  const std::string_view text = trimmed(text_);
  if (!text.starts_with('{') || !text.ends_with('}')) return std::nullopt;
  // Both braces were found, so the text has at least two characters and the length cannot wrap.
  // "{3,4}" passes on "3,4".
  return toPair(text.substr(1, text.size() - 2));
}

}  // namespace engine
