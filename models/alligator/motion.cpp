#include "models/alligator/motion.h"

#include "frame/frame.h"
#include "models/alligator/angles.h"
#include "models/alligator/controls.h"

#include <cmath>
#include <span>

namespace plugin {
namespace {

/// A control's sine swing between `min` and `min + range`, which may well exceed its slider's range.
struct Swing {
    int index;
    double min;
    double range;
    double period; ///< In seconds.
    double phase;  ///< In cycles.
};

// The legs pair up diagonally, the fingers by side.
constexpr Swing walkSwings[] = {
    // index, min, range, period, phase
    {Control::LeftFrontRotation, -45, 90, 4, 0.5}, {Control::LeftFrontFinger, -45, 90, 4, 0.5},
    {Control::RightFrontRotation, -45, 90, 4, 0},  {Control::RightFrontFinger, -45, 90, 4, 0},
    {Control::LeftBackRotation, -45, 90, 4, 0},    {Control::LeftBackFinger, -45, 90, 4, 0.5},
    {Control::RightBackRotation, -45, 90, 4, 0.5}, {Control::RightBackFinger, -45, 90, 4, 0},
    {Control::TailAngleX, -45, 90, 4, 0},          {Control::JawAngle, 0, 30, 2, 0},
    {Control::UpperXWiggle, -1, 2, 4, 0},          {Control::LowerXWiggle, -1, 2, 4, 0.5},
};

// The left legs paddle half a cycle from the right.
constexpr Swing swimSwings[] = {
    // index, min, range, period, phase
    {Control::LeftFrontPitch, -45, 90, 2, 0.5},  {Control::LeftFrontLower, 0, -40, 2, 0.5},
    {Control::LeftFrontFinger, -45, 90, 2, 0.5}, {Control::RightFrontPitch, -45, 90, 2, 0},
    {Control::RightFrontLower, 0, -40, 2, 0},    {Control::RightFrontFinger, -45, 90, 2, 0},
    {Control::LeftBackPitch, -45, 90, 2, 0.5},   {Control::LeftBackLower, 0, -40, 2, 0.5},
    {Control::LeftBackFinger, -45, 90, 2, 0.5},  {Control::RightBackPitch, -45, 90, 2, 0},
    {Control::RightBackLower, 0, -40, 2, 0},     {Control::RightBackFinger, -45, 90, 2, 0},
    {Control::TailAngleY, -45, 90, 2, 0},        {Control::JawAngle, 0, 10, 4, 0},
    {Control::HeadAngle, 0, 20, 4, 0},           {Control::UpperYWiggle, -1, 2, 1, 0},
    {Control::LowerYWiggle, -1, 2, 1, 0.5},
};

std::span<const Swing> activeSwings() {
    const bool walking = checkboxState(Control::Walk);
    const bool swimming = checkboxState(Control::Swim);
    if (swimming)
        return swimSwings;
    if (walking)
        return walkSwings;
    return {};
}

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
    return controlValue(index);
}

} // namespace plugin
