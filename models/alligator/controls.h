/*
 * Numbers the model's controls. The command line accepts these numbers too, so changing one breaks
 * settings that use it; gaps do no harm, but no two may be equal.
 */
#pragma once

namespace plugin {

struct Control {
    // Unscoped, so the names convert to int without a cast, while the struct still makes them need
    // `Control::`.
    enum Index : int {
        CameraRotation = 1,
        CameraPitch = 2,
        CameraZoom = 3,

        LeftFrontRotation = 22,
        LeftFrontPitch = 23,
        LeftFrontLower = 24,
        LeftFrontFinger = 25,
        RightFrontRotation = 26,
        RightFrontPitch = 27,
        RightFrontLower = 28,
        RightFrontFinger = 29,
        LeftBackRotation = 30,
        LeftBackPitch = 31,
        LeftBackLower = 32,
        LeftBackFinger = 33,
        RightBackRotation = 34,
        RightBackPitch = 35,
        RightBackLower = 36,
        RightBackFinger = 37,

        TailAngleX = 38,
        TailAngleY = 39,
        JawAngle = 41,
        HeadAngle = 42,

        UpperXWiggle = 46,
        UpperYWiggle = 47,
        LowerXWiggle = 48,
        LowerYWiggle = 49,

        Walk = 52,
        Swim = 54,
    };
};

} // namespace plugin
