/*
 * Supplies the pose that the robot is drawn in. readPose builds a fresh one from the sliders, and
 * applyMood, which has to run after any animation to win over it, swaps in a whole preset when the
 * mood matches a row of the table. Nothing is kept between calls, so the sliders or the animation
 * rule again as soon as the mood changes to one without a preset.
 */
#include "models/humanoid/pose.h"

#include "frame/frame.h"
#include "models/humanoid/controls.h"
#include "models/humanoid/face.h"

namespace plugin {
namespace {

/// Hands on hips.
constexpr HumanoidPose angryPose{
    .leftUpperHand1 = 3,
    .leftUpperHand2 = 34,
    .leftUpperHand3 = 70,
    .leftLowerHand = 90,
    .rightUpperHand1 = 3,
    .rightUpperHand2 = 34,
    .rightUpperHand3 = 70,
    .rightLowerHand = 90,
    .leftFingers = 8,
    .rightFingers = 8,
};

/// One knee up, the sword over the head.
constexpr HumanoidPose kungFuPose{
    .leftUpperHand1 = -44,
    .leftUpperHand2 = 47,
    .leftUpperHand3 = 15,
    .leftLowerHand = 84,
    .rightUpperHand1 = -177,
    .rightUpperHand2 = 8,
    .rightUpperHand3 = 63,
    .rightLowerHand = 31,
    .upperLeftLeg = 27,
    .upperRightLeg = 85,
    .lowerLeftLeg = 30,
    .lowerRightLeg = 95,
    .leftFoot = 6,
    .rightFoot = 44,
    .leftFingers = 10,
    .swordAction = 200,
    .neck = 41,
};

/// Kneeling, with the flower held out.
constexpr HumanoidPose lovePose{
    .leftUpperHand1 = -43,
    .leftUpperHand3 = 70,
    .leftLowerHand = 68,
    .rightUpperHand1 = 1,
    .rightUpperHand2 = 7,
    .rightUpperHand3 = 28,
    .rightLowerHand = 87,
    .waistMove = -1,
    .upperLeftLeg = 85,
    .upperRightLeg = 8,
    .lowerLeftLeg = 95,
    .lowerRightLeg = 95,
    .leftFoot = 37,
    .rightFoot = 36,
    .leftFingers = 24,
    .rightFingers = 12,
    .flowerAction = 200,
};

// The preset replaces the pose outright, and fields that it leaves out are 0, not the slider's
// value: the angry preset sets all three actions to 0.
struct Preset {
    Mood mood;
    HumanoidPose pose;
    bool keepsNeck; ///< The neck stays with the slider or the animation.
};

// One row for each mood: the search in applyMood does not stop at a match, so a second row for the
// same mood would draw a second face and overwrite the first pose.
constexpr Preset presets[] = {
    {.mood = Mood::Angry, .pose = angryPose, .keepsNeck = true},
    {.mood = Mood::KungFu, .pose = kungFuPose, .keepsNeck = false},
    {.mood = Mood::Love, .pose = lovePose, .keepsNeck = false},
};

} // namespace

// A field missing from this list would stay 0 whatever its slider says, and the names must follow
// the order of the struct.
HumanoidPose readPose() {
    return {
        .leftUpperHand1 = controlValue(Control::LeftUpperHand1),
        .leftUpperHand2 = controlValue(Control::LeftUpperHand2),
        .leftUpperHand3 = controlValue(Control::LeftUpperHand3),
        .leftLowerHand = controlValue(Control::LeftLowerHand),
        .rightUpperHand1 = controlValue(Control::RightUpperHand1),
        .rightUpperHand2 = controlValue(Control::RightUpperHand2),
        .rightUpperHand3 = controlValue(Control::RightUpperHand3),
        .rightLowerHand = controlValue(Control::RightLowerHand),
        .waistMove = controlValue(Control::WaistMove),
        .upperLeftLeg = controlValue(Control::UpperLeftLeg),
        .upperRightLeg = controlValue(Control::UpperRightLeg),
        .lowerLeftLeg = controlValue(Control::LowerLeftLeg),
        .lowerRightLeg = controlValue(Control::LowerRightLeg),
        .leftFoot = controlValue(Control::LeftFoot),
        .rightFoot = controlValue(Control::RightFoot),
        .leftFingers = controlValue(Control::LeftFingers),
        .rightFingers = controlValue(Control::RightFingers),
        .swordAction = controlValue(Control::SwordAction),
        .shieldAction = controlValue(Control::ShieldAction),
        .flowerAction = controlValue(Control::FlowerAction),
        .neck = controlValue(Control::Neck),
    };
}

void applyMood(HumanoidPose& pose, int mood) {
    for (const Preset& preset : presets) {
        if (preset.mood != Mood{mood})
            continue;
        drawFace(mood); // At the model's root, so it turns with neither the waist nor the neck.
        // Worked out before the pose is overwritten. With the neck at 20, the angry mood keeps 20,
        // kung fu gives 41, and love, which names no neck, gives 0.
        const double neck = preset.keepsNeck ? pose.neck : preset.pose.neck;
        pose = preset.pose;
        pose.neck = neck;
    }
}

} // namespace plugin
