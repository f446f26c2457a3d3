#pragma once

#include "models/humanoid/pose.h"

namespace plugin {

/// While "animate" is on, advances the chosen animation and puts its pose in `pose`; while it is off,
/// rewinds. Call once a frame.
void animatePose(HumanoidPose& pose);

} // namespace plugin
