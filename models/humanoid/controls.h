/*
 * Numbers the robot's controls and names the items of its lists, so that registering a control and
 * reading it use the same constants.
 */
#pragma once

namespace plugin {

struct Control {
    // A plain enum inside a struct: the names need the Control prefix, yet convert to int without
    // a cast.
    enum Index : int {
        XRotation = 1,
        YRotation = 2,
        ZRotation = 3,
        XTranslation = 4,
        YTranslation = 5,
        ZTranslation = 6,

        LeftUpperHand1 = 7,
        LeftUpperHand2 = 8,
        LeftUpperHand3 = 9,
        LeftLowerHand = 10,
        RightUpperHand1 = 11,
        RightUpperHand2 = 12,
        RightUpperHand3 = 13,
        RightLowerHand = 14,
        SwordSize = 15,
        WaistMove = 16,
        UpperLeftLeg = 17,
        UpperRightLeg = 18,
        LowerLeftLeg = 19,
        LowerRightLeg = 20,
        LeftFoot = 21,
        RightFoot = 22,
        LeftFingers = 23,
        RightFingers = 24,
        Neck = 25,
        SwordAction = 26,
        ShieldAction = 27,
        FlowerAction = 28,

        XLight = 30,
        YLight = 31,
        ZLight = 32,
        Animate = 33,
        Mood = 34,
        FixLightSource = 35,
        CameraViewY = 36,
        FixedView = 37,
        UseFixedView = 38,
        AnimationMenu = 39,
    };
};

// The items of the choice lists.
enum class Mood { NoFace, AddFace, Angry, KungFu, Love };
// The order must match the lists in init, since item positions are cast to these enums: "view 3"
// is position 2, View::Right.
enum class Animation { DrawSword, OfferFlower };
enum class View { Above, Below, Right, Left };

} // namespace plugin
