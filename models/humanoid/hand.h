#pragma once

#include "models/humanoid/pose.h"

namespace plugin {

/// Palm and fingers along +z from the wrist, in the current colour, every joint bent by `grip`. The two
/// hands are not mirror images: they differ only in the way they close (`axisSign`) and in `thumbY`.
void drawHand(double grip, double axisSign, double thumbY);

/// The right hand's grip, which closes on the sword or the flower as either grows.
double gripAngle(const HumanoidPose& pose);

} // namespace plugin
