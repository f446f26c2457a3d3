#pragma once

namespace plugin {

/// The robot's pose for one frame. Angles in degrees, but for the three actions.
struct HumanoidPose {
    double leftUpperHand1 = 0; ///< The shoulder, about x, y and z.
    double leftUpperHand2 = 0;
    double leftUpperHand3 = 0;
    double leftLowerHand = 0; ///< The elbow.
    double rightUpperHand1 = 0;
    double rightUpperHand2 = 0;
    double rightUpperHand3 = 0;
    double rightLowerHand = 0;
    double waistMove = 0;
    double upperLeftLeg = 0; ///< The hip.
    double upperRightLeg = 0;
    double lowerLeftLeg = 0; ///< The knee.
    double lowerRightLeg = 0;
    double leftFoot = 0;
    double rightFoot = 0;
    double leftFingers = 0;
    double rightFingers = 0;
    double swordAction = 0; ///< How far the item has grown.
    double shieldAction = 0;
    double flowerAction = 0;
    double neck = 0;
};

/// The pose that the sliders give.
HumanoidPose readPose();

/// For a mood that has a preset, draws its face at the current origin and puts the preset in `pose`.
void applyMood(HumanoidPose& pose, int mood);

} // namespace plugin
