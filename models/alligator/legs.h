#pragma once

namespace plugin {

/// A leg attached at the origin, posed by four controls. `side` is -1 for a left leg and +1 for a
/// right one. Leaves red set.
void drawLimb(int rotationIndex, int pitchIndex, int lowerIndex, int fingerIndex, int side);

} // namespace plugin
