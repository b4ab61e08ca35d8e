#pragma once

#include <functional>
#include <optional>
#include <string>

namespace engine {

/// The folder of pictures, sounds and other files that a game asks for by name.
class Assets {
 public:
  using MissingListener = std::function<void(const std::string& name)>;

  explicit Assets(std::string folder, MissingListener onMissing = {});

  std::string path(const std::string& name) const;

  /// The whole file, or nothing (after reporting it) if it cannot be read.
  std::optional<std::string> read(const std::string& name) const;

  /// Reports that an asset did not load, and why.
  void reportMissing(const std::string& name, const std::string& cause) const;

 private:
  std::string folder_;
  MissingListener onMissing_;
};

}  // namespace engine
