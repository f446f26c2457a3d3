/*
 * Describes the robot's controls and registers them from init. Pose, light and camera sliders come
 * from one table; the lists and checkboxes are added one by one. The Control number given here is
 * the one the camera and animation code reads by, and a list yields the position of the chosen
 * item, which is cast to an enum.
 */
#include "models/humanoid/controls.h"

#include "frame/frame.h"

namespace plugin {
namespace {

// The leg limits of 85 and 95 are also the angles of the animated kneeling, and the 200 of sword
// and flower equals `fullAction`. The animation writes the pose directly, so changing a range here
// does not change it.
constexpr Slider sliders[] = {
    // index, label, min, max, step, initial
    {Control::XRotation, "x-rotation", -180, 180, 1, 0},
    {Control::YRotation, "y-rotation", -180, 180, 1, 0},
    {Control::ZRotation, "z-rotation", -180, 180, 1, 0},
    {Control::XTranslation, "x-translation", -3, 3, 0.1f, 0},
    {Control::YTranslation, "y-translation", -3, 3, 0.1f, 0},
    {Control::ZTranslation, "z-translation", -10, 7, 0.1f, 0},

    {Control::LeftUpperHand1, "left-upper-hand 1", -180, 90, 1, 0},
    {Control::LeftUpperHand2, "left-upper-hand 2", 0, 180, 1, 0},
    {Control::LeftUpperHand3, "left-upper-hand 3", -70, 70, 1, 0},
    {Control::LeftLowerHand, "left-lower-hand", 0, 150, 1, 0},
    {Control::RightUpperHand1, "right-upper-hand 1", -180, 90, 1, 0},
    {Control::RightUpperHand2, "right-upper-hand 2", 0, 180, 1, 0},
    {Control::RightUpperHand3, "right-upper-hand 3", -70, 70, 1, 0},
    {Control::RightLowerHand, "right-lower-hand", 0, 150, 1, 0},
    {Control::SwordSize, "sword-size", 0, 2.5f, 0.1f, 0},
    {Control::WaistMove, "waist-move", -60, 60, 1, 0},

    {Control::UpperLeftLeg, "upper-left-leg", -30, 85, 1, 0},
    {Control::UpperRightLeg, "upper-right-leg", -30, 85, 1, 0},
    {Control::LowerLeftLeg, "lower-left-leg", 0, 95, 1, 0},
    {Control::LowerRightLeg, "lower-right-leg", 0, 95, 1, 0},
    {Control::LeftFoot, "left-foot", 0, 90, 1, 0},
    {Control::RightFoot, "right-foot", 0, 90, 1, 0},

    {Control::LeftFingers, "left-fingers", 0, 90, 1, 0},
    {Control::RightFingers, "right-fingers", 0, 90, 1, 0},
    {Control::Neck, "neck", -80, 80, 1, 0},
    {Control::SwordAction, "sword-action", 0, 200, 1, 0},
    {Control::ShieldAction, "shield-action", 0, 100, 1, 0},
    {Control::FlowerAction, "flower-action", 0, 200, 1, 0},

    {Control::XLight, "x_light", -100, 300, 1, 100},
    {Control::YLight, "y_light", -100, 300, 1, 100},
    {Control::ZLight, "z_light", -100, 300, 1, 100},
    {Control::CameraViewY, "camera view-Y", 0, 360, 1, 0},
};

} // namespace

const char* const modelName = "Brastok";

// C linkage keeps the exported name plain in spite of the namespace.
extern "C" bool init() {
    addChoice(Control::Mood, "mood", 0, "no face", "add face", "angry", "kung-fu 1", "love U!", endOfItems);
    addSliders(sliders);
    addCheckbox(Control::Animate, "animate", 0);
    // Read only while "animate" is on; "ani 1" is Animation::DrawSword.
    addChoice(Control::AnimationMenu, "animation menu", 0, "ani 1", "ani 2", endOfItems);
    // Also the master switch for the view: while it is off, the camera ignores "camera view-Y" and
    // both "another view" controls.
    addCheckbox(Control::FixLightSource, "fix the light source", 0);
    // One label for both: the box switches the fixed views on, and the list picks one.
    addCheckbox(Control::UseFixedView, "another view", 0);
    // In the order of View: above, below, right, left.
    addChoice(Control::FixedView, "another view", 0, "view 1", "view 2", "view 3", "view 4", endOfItems);
    return true;
}

} // namespace plugin
