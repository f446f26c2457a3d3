#pragma once

#include "frame/drawing.h"

namespace plugin {

/// This frame's body colour: the default while "Color" is 0, and a new random one whenever the slider
/// is at another value than the one that last drew a colour.
Color chooseBodyColor();

} // namespace plugin
