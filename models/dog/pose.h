// The joints that the mood moves. Each function reads the mood and turns the current matrix; an unknown
// mood leaves it unturned, which is not the "Normal" pose.
#pragma once

#include "frame/drawing.h"

namespace plugin {

void turnNeck();
void turnEarBase(const Vec3& axis);
void turnEarDroop(const Vec3& axis);

/// `wag` is the sideways swing in degrees, which only a happy dog shows.
void turnTail(double wag);

} // namespace plugin
