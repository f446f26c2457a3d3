#pragma once

namespace bench {

enum class Shapes { Vantrel, Glu };

/// Chooses who draws the plug-ins' cylinders and spheres. Boxes and colours are libvantrel's either way.
void drawWith(Shapes shapes);

} // namespace bench
