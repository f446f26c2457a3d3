/*
 * Decides which value a control has at the moment it is read. The checkboxes select a table of
 * swings, which is searched for the control; a match gives a sine of the current time, anything
 * else the control's own value. A swing takes no account of the slider, so a control can jump when
 * a box is ticked or cleared. The periods are 1, 2 and 4 seconds, so either motion repeats as a
 * whole every 4 seconds.
 */
#include "models/alligator/motion.h"

#include "frame/frame.h"
#include "models/alligator/angles.h"
#include "models/alligator/controls.h"

#include <cmath>
#include <span>

namespace plugin {
namespace {

/// How a control oscillates. It turns at `min` and at `min + range`, even where its slider can't go.
struct Swing {
    // The control that this swing takes over. Name it once per table, because the search stops at
    // the first match.
    int index;
    double min;
    // May be negative: a `min` of 0 with a range of -40 swings between 0 and -40 and, at phase 0,
    // sets out from -20 toward -40.
    double range;
    double period; ///< In seconds.
    double phase;  ///< In cycles.
};

// The legs pair up diagonally, the fingers by side.
constexpr Swing walkSwings[] = {
    {.index = Control::LeftFrontRotation, .min = -45, .range = 90, .period = 4, .phase = 0.5},
    {.index = Control::LeftFrontFinger, .min = -45, .range = 90, .period = 4, .phase = 0.5},
    {.index = Control::RightFrontRotation, .min = -45, .range = 90, .period = 4, .phase = 0},
    {.index = Control::RightFrontFinger, .min = -45, .range = 90, .period = 4, .phase = 0},
    {.index = Control::LeftBackRotation, .min = -45, .range = 90, .period = 4, .phase = 0},
    {.index = Control::LeftBackFinger, .min = -45, .range = 90, .period = 4, .phase = 0.5},
    {.index = Control::RightBackRotation, .min = -45, .range = 90, .period = 4, .phase = 0.5},
    {.index = Control::RightBackFinger, .min = -45, .range = 90, .period = 4, .phase = 0},
    {.index = Control::TailAngleX, .min = -45, .range = 90, .period = 4, .phase = 0},
    {.index = Control::JawAngle, .min = 0, .range = 30, .period = 2, .phase = 0},
    {.index = Control::UpperXWiggle, .min = -1, .range = 2, .period = 4, .phase = 0},
    {.index = Control::LowerXWiggle, .min = -1, .range = 2, .period = 4, .phase = 0.5},
};

// The left legs paddle half a cycle from the right.
constexpr Swing swimSwings[] = {
    {.index = Control::LeftFrontPitch, .min = -45, .range = 90, .period = 2, .phase = 0.5},
    {.index = Control::LeftFrontLower, .min = 0, .range = -40, .period = 2, .phase = 0.5},
    {.index = Control::LeftFrontFinger, .min = -45, .range = 90, .period = 2, .phase = 0.5},
    {.index = Control::RightFrontPitch, .min = -45, .range = 90, .period = 2, .phase = 0},
    {.index = Control::RightFrontLower, .min = 0, .range = -40, .period = 2, .phase = 0},
    {.index = Control::RightFrontFinger, .min = -45, .range = 90, .period = 2, .phase = 0},
    {.index = Control::LeftBackPitch, .min = -45, .range = 90, .period = 2, .phase = 0.5},
    {.index = Control::LeftBackLower, .min = 0, .range = -40, .period = 2, .phase = 0.5},
    {.index = Control::LeftBackFinger, .min = -45, .range = 90, .period = 2, .phase = 0.5},
    {.index = Control::RightBackPitch, .min = -45, .range = 90, .period = 2, .phase = 0},
    {.index = Control::RightBackLower, .min = 0, .range = -40, .period = 2, .phase = 0},
    {.index = Control::RightBackFinger, .min = -45, .range = 90, .period = 2, .phase = 0},
    {.index = Control::TailAngleY, .min = -45, .range = 90, .period = 2, .phase = 0},
    {.index = Control::JawAngle, .min = 0, .range = 10, .period = 4, .phase = 0},
    {.index = Control::HeadAngle, .min = 0, .range = 20, .period = 4, .phase = 0},
    {.index = Control::UpperYWiggle, .min = -1, .range = 2, .period = 1, .phase = 0},
    {.index = Control::LowerYWiggle, .min = -1, .range = 2, .period = 1, .phase = 0.5},
};

// The table in force, or an empty span when neither box is ticked. The span doesn't own its
// entries; it can be returned because the tables last as long as the program.
std::span<const Swing> activeSwings() {
    const bool walking = checkboxState(Control::Walk);
    const bool swimming = checkboxState(Control::Swim);
    // Tested first, so swimming wins when both boxes are ticked. The tables are never combined.
    if (swimming)
        return swimSwings;
    if (walking)
        return walkSwings;
    return {};
}

// A sine around the midpoint `min + range / 2`. With -45, 90, a period of 4 and phase 0 it gives 0
// at 0 seconds, 45 at 1 and -45 at 3; a phase of 0.5 flips it, giving -45 at 1. `period` is a
// divisor and must not be 0.
double oscillate(double min, double range, double period, double phase) {
    const double half = range / 2;
    const double angle = 2 * getTime() * PI / period + 2 * phase * PI;
    return half * std::sin(angle) + (half + min);
}

} // namespace

double animatedValue(int index) {
    for (const Swing& swing : activeSwings()) {
        if (swing.index == index)
            return oscillate(swing.min, swing.range, swing.period, swing.phase);
    }
    // Also reached for controls that the active table leaves out: walking doesn't touch the leg
    // pitches, nor swimming the leg rotations.
    return controlValue(index);
}

} // namespace plugin
