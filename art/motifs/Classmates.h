// A class of smiling children, no two alike. `who` counts from 0.
#pragma once

#include <cstddef>

#include "art/kit/Drawing.h"

namespace art {

/// Head and shoulders, about 70 tall, with the middle of the face on the origin.
Drawing classmate(std::size_t who);
/// The whole child with both hands in the air, at (-44, 4) and (44, 4). The face is on the origin.
Drawing cheeringClassmate(std::size_t who);

}  // namespace art
