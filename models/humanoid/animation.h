#pragma once

#include "frame/arithmetic.h"
#include "models/humanoid/pose.h"

#include <cstdint>

namespace plugin {

/// The count after one more frame. Every frame drawn in an even tenth of a second is a tick, so the pace
/// depends on the frame rate. The count stops once both animations are over, and so never overflows.
inline std::int32_t advanceTicks(std::int32_t ticks, double time) {
    constexpr std::int32_t finalTick = 36;
    return parity(time * 10) == 0 && ticks < finalTick ? ticks + 1 : ticks;
}

/// While "animate" is on, advances the chosen animation and puts its pose in `pose`; while it is off,
/// rewinds. Call once a frame.
void animatePose(HumanoidPose& pose);

} // namespace plugin
