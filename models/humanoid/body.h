#pragma once

#include "models/humanoid/pose.h"

namespace plugin {

/// Torso, neck, head and arms, turned at the waist. Leaves `bodyPair` set.
void drawUpperBody(const HumanoidPose& pose, int mood);

/// Pelvis and legs, in the current colour. Leaves the origin lowered to the pelvis.
void drawLowerBody(const HumanoidPose& pose);

} // namespace plugin
