#pragma once

#include "models/humanoid/pose.h"

namespace plugin {

/// Palm and fingers along +z from the wrist, in the current colour, every joint bent by `grip`. The two
/// hands are not mirror images: they differ only in the way they close (`axisSign`) and in `thumbY`.
void drawHand(double grip, double axisSign, double thumbY);

/// How far the right fingers curl: by their own slider, or further when there is an item to hold.
double gripAngle(const HumanoidPose& pose);

} // namespace plugin
