/*
 * Finds assets by joining their names to one folder, and sends each failure both to the fault log
 * and to the listener, if there is one.
 */
#include "engine/data/Assets.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {

Assets::Assets(std::string folder, MissingListener onMissing)
    : folder_(std::move(folder)), onMissing_(std::move(onMissing)) {}

std::string Assets::path(const std::string& name) const { return folder_ + '/' + name; }

std::optional<std::string> Assets::read(const std::string& name) const {
  const std::ifstream file(path(name), std::ios::binary);
  if (!file) {
    reportMissing(name, std::strerror(errno));
    return std::nullopt;
  }
  std::ostringstream bytes;
  // An empty file puts only `bytes` in a failed state, which is not checked, so it gives an empty
  // string rather than nothing.
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

void Assets::reportMissing(const std::string& name, const std::string& cause) const {
  reportFault("Cannot load %s: %s", path(name).c_str(), cause.c_str());
  if (onMissing_) onMissing_(name);
}

}  // namespace engine
