// The two faces that the game's labels use, and the notices of all that the assets are made from.

#include <nlohmann/json.hpp>

#include "art/kit/Files.h"
#include "art/kit/Materials.h"
#include "art/kit/Sheet.h"

namespace art {
namespace {

constexpr const char* mitTerms = R"(
Permission is hereby granted, free of charge, to any person obtaining a copy of this software and associated
documentation files (the "Software"), to deal in the Software without restriction, including without
limitation the rights to use, copy, modify, merge, publish, distribute, sublicense, and/or sell copies of the
Software, and to permit persons to whom the Software is furnished to do so, subject to the following
conditions:

The above copyright notice and this permission notice shall be included in all copies or substantial portions
of the Software.

THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR IMPLIED, INCLUDING BUT NOT LIMITED
TO THE WARRANTIES OF MERCHANTABILITY, FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL
THE AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER LIABILITY, WHETHER IN AN ACTION OF
CONTRACT, TORT OR OTHERWISE, ARISING FROM, OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER
DEALINGS IN THE SOFTWARE.
)";

/// The icon package names its author and its licence, but does not carry the text.
std::string iconNotice() {
  const auto info = nlohmann::json::parse(readFile(materials::iconsInfo));
  return info.at("name").get<std::string>() + "\n\nMIT License\n\nCopyright (c) " +
         info.at("author").at("name").get<std::string>() + "\n" + mitTerms;
}

void draw(Sheet& sheet) {
  sheet.file("Fredoka-Medium.ttf", readFile(materials::fredokaMedium));
  sheet.file("DejaVuSansMono.ttf", readFile(materials::dejaVuMono));
  sheet.file("LICENCE-Fredoka.txt", readFile(materials::fredokaLicence));
  sheet.file("LICENCE-DejaVu.txt", readFile(materials::dejaVuLicence));
  sheet.file("LICENCE-icons.txt", iconNotice());
}

const Registration registration{draw};

}  // namespace
}  // namespace art
