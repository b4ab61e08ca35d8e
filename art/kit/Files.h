// Whole files in and out. A failure throws, naming the file.
#pragma once

#include <string>
#include <string_view>

namespace art {

std::string readFile(const std::string& path);
void writeFile(const std::string& path, std::string_view bytes);

}  // namespace art
