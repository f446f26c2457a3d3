#pragma once

namespace plugin {

/// Leg 0 to 3, from its hip at the current origin, in the current colour. Changes the current matrix.
void drawLeg(int leg);

} // namespace plugin
