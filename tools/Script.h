#pragma once

#include <iosfwd>

#include "tools/Driver.h"

namespace quillby {

/// The commands, one to a line.
extern const char* const scriptCommands;

/// Launches the game and obeys `commands` to their end. What the game does is printed as it happens, and each
/// command's output ends with the line "ok" or "error: WHY".
void playScript(DriverDef def, std::istream& commands, std::ostream& output);

}  // namespace quillby
