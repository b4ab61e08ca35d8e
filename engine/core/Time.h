#pragma once

namespace engine {

using Seconds = double;

/// Thirty sixtieths do not quite add up to a half. What is due within this margin is due now.
inline constexpr Seconds clockTolerance = 1e-6;

}  // namespace engine
