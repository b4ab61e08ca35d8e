// Sheets: the sources that each make a few assets, and the list that they enter themselves in.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "art/kit/Drawing.h"
#include "engine/core/Geometry.h"

namespace art {

/// Pictures are stored at the size that the game reads them at.
using engine::pixelsPerUnit;

/// Where a sheet puts its assets, each under the exact name that the game asks for.
class Sheet {
 public:
  explicit Sheet(std::string folder);

  /// Writes what lies in the drawing's box as a PNG. The box's centre becomes the sprite's position.
  void picture(std::string_view name, const Drawing& drawing) const;
  /// Writes the drawings under `pattern`, its "%d" replaced by `first`, `first` + 1 and so on.
  void pictures(std::string_view pattern, const std::vector<Drawing>& drawings, int first = 1) const;

  /// Writes "HelpScreen_<level>.png": the answer or the solved board, fitted into the frame that all hints
  /// share, on the same blue as the level, with one short line of `reason` below it.
  void hint(int level, const Drawing& answer, std::string_view reason = {}) const;
  /// Writes "HelpScreen_<level>_<stage>.png".
  void hint(int level, int stage, const Drawing& answer, std::string_view reason = {}) const;

  /// Writes any other file: a sound, a property list, a skeleton.
  void file(std::string_view name, std::string_view bytes) const;

 private:
  std::string folder_;
};

/// Enters a sheet in the list, under the name of its source file: `const Registration registration{draw};`.
struct Registration {
  explicit Registration(void (*draw)(Sheet&), const char* source = __builtin_FILE());
};

std::vector<std::string> sheetNames();

/// Makes one sheet's assets in `folder`. Throws if anything goes wrong.
void makeSheet(const std::string& name, const std::string& folder);

}  // namespace art
