/*
 * Reads and writes whole files in binary mode, so line ends pass through unchanged.
 */
#include "art/kit/Files.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace art {

std::string readFile(const std::string& path) {
  std::string bytes(std::filesystem::file_size(path), '\0');
  if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
    throw std::runtime_error("cannot read " + path);
  }
  return bytes;
}

void writeFile(const std::string& path, std::string_view bytes) {
  // Flushing before the test brings out write errors that the buffer would otherwise hold back
  // until the stream closes.
  if (!std::ofstream(path, std::ios::binary).write(bytes.data(), std::ssize(bytes)).flush()) {
    throw std::runtime_error("cannot write " + path);
  }
}

}  // namespace art
