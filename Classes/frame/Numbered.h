#pragma once

#include <string>
#include <vector>

namespace quillby {

/// A level's nodes of one kind, numbered from 1 like their pictures. The scene graph owns them.
template <class Kind>
class Numbered {
 public:
  Kind& add(Kind& node) { return *nodes.emplace_back(&node); }

  Kind& operator[](int number) const { return *nodes.at(number - 1); }
  int size() const { return static_cast<int>(nodes.size()); }

  auto begin() const { return nodes.begin(); }
  auto end() const { return nodes.end(); }

 private:
  std::vector<Kind*> nodes;
};

/// `pattern` with `number` in place of its first "%d", if it has one.
inline std::string numbered(const std::string& pattern, int number) {
  const auto place = pattern.find("%d");
  if (place == std::string::npos) return pattern;
  return pattern.substr(0, place).append(std::to_string(number)).append(pattern, place + 2);
}

}  // namespace quillby
