#pragma once

namespace plugin {

/// A tapering chain of segments along +z, in the current colour, with `curl` spread evenly over them.
/// The moods replace some of the three angles. Changes the current matrix.
void drawTail(double tilt, double wag, double curl, double tailLength, double rootRadius, double tipRadius,
              int segmentCount);

} // namespace plugin
