#pragma once

#include "frame/drawing.h"

namespace plugin {

/// This frame's body colour: the default while "Color" is 0, and a new random one each time the slider
/// comes to another value.
Color chooseBodyColor();

} // namespace plugin
