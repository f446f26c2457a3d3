#pragma once

#include "frame/frame.h"

namespace plugin {

struct Control {
    enum Index : int {
        MoveCloser = 0,
        Rotate = 1,

        HeadAngle = 2,
        HeadDirection = 3,
        NeckTilt = 4,
        HeadTwist = 5,
        NoseSniffAmount = 6,
        EarsAngle = 7,
        EyeXAngle = 9,
        EyeYAngle = 10,

        TailTilt = 129,
        TailWag = 130,
        TailCurl = 131,

        Mood = 132,
        Texture = 133,
    };
};

// The legs' sliders, by leg: front left, front right, back left, back right.
inline constexpr int legCount = 4;
inline constexpr int upperLegTiltIndex[legCount] = {105, 106, 107, 108};
inline constexpr int upperLegTwistIndex[legCount] = {109, 110, 111, 112};
inline constexpr int lowerLegTiltIndex[legCount] = {113, 114, 115, 116};
inline constexpr int lowerLegTwistIndex[legCount] = {117, 118, 119, 120};
inline constexpr int clawTiltIndex[legCount] = {121, 122, 123, 124};

// The items of "mood".
enum class Mood { Manual, Happy, Puzzled, Angry };

/// Whether an item number, read as a double, is exactly that of `mood`.
constexpr bool isItem(double value, Mood mood) {
    return value == static_cast<int>(mood);
}

/// The mood test of body, legs and tail, which read the list as a double.
inline bool bodyMoodIs(Mood mood) {
    return isItem(controlValueAlt(Control::Mood), mood);
}

} // namespace plugin
