#pragma once

#include "frame/drawing.h"

namespace plugin {

/// Neck, head, ears, eyes and nose. Expects `bodyColor` to be set, and leaves it set.
void drawHeadGroup(const Color& bodyColor);

} // namespace plugin
