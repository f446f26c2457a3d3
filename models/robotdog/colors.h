#pragma once

#include "frame/drawing.h"

namespace plugin {

/// The diffuse colour of all but the nose and the eyes, which set it again when done.
inline constexpr Color bodyColor{0.99, 0.88, 0.63};

} // namespace plugin
