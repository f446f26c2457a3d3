/*
 * Registers the model's controls when init is called: two check boxes first, then the whole table
 * of sliders. An entry ties an index from controls.h to a label, a range, a step and a starting
 * value.
 */
#include "models/alligator/controls.h"

#include "frame/frame.h"

namespace plugin {
namespace {

// The index identifies a slider, not its place here, so the order needn't follow the numbers.
// Labels differ even with letter case ignored; two equal ones could be set only by index. A range
// needn't be a whole number of steps: from 0 to 35 by 0.3, 116 steps reach 34.8 and the viewer's
// last stop is the end itself.
constexpr Slider sliders[] = {
    // index, label, min, max, step, initial
    {Control::CameraRotation, "camera rotation", -180, 180, 1, 10},
    {Control::CameraPitch, "camera pitch", -180, 180, 1, -35},
    {Control::CameraZoom, "camera zoom", -30, 30, 1, 0},

    {Control::JawAngle, "Jaw Angle", 0, 30, 0.1f, 0},
    {Control::HeadAngle, "Head Angle", -30, 30, 0.1f, 0},

    {Control::UpperXWiggle, "upper x-wiggle", -1, 1, 0.01f, 0},
    {Control::LowerXWiggle, "lower x-wiggle", -1, 1, 0.01f, 0},
    {Control::UpperYWiggle, "upper y-wiggle", -1, 1, 0.01f, 0},
    {Control::LowerYWiggle, "lower y-wiggle", -1, 1, 0.01f, 0},

    {Control::TailAngleX, "Tail Angle x", -80, 80, 0.1f, 20},
    {Control::TailAngleY, "Tail Angle y", -80, 80, 0.1f, 0},

    {Control::LeftFrontRotation, "left front legs(upper) rotation", -45, 45, 0.1f, 0},
    {Control::LeftFrontPitch, "left front legs(upper) pitch", -15, 15, 0.1f, 0},
    {Control::LeftFrontLower, "left front legs(lower) angle", -45, 45, 0.1f, 0},
    {Control::LeftFrontFinger, "left front finger angle", -25, 25, 0.1f, 0},

    {Control::RightFrontRotation, "right front legs(upper) rotation", -45, 45, 0.1f, 0},
    {Control::RightFrontPitch, "right front legs(upper) pitch", -15, 15, 0.1f, 0},
    {Control::RightFrontLower, "right front legs(lower) angle", -45, 45, 0.1f, 0},
    {Control::RightFrontFinger, "right front finger angle", -25, 25, 0.1f, 0},

    {Control::LeftBackRotation, "left back legs(upper) rotation", -45, 45, 0.3f, 0},
    {Control::LeftBackPitch, "left back legs(upper) pitch", -35, 35, 0.3f, 0},
    {Control::LeftBackLower, "left back legs(lower) angle", -45, 45, 0.3f, 0},
    {Control::LeftBackFinger, "left backfinger angle", -25, 25, 0.1f, 0},

    {Control::RightBackRotation, "right back legs(upper) rotation", -45, 45, 0.3f, 0},
    {Control::RightBackPitch, "right back legs(upper) pitch", -35, 35, 0.3f, 0},
    {Control::RightBackLower, "right back legs(lower) angle", -45, 45, 0.3f, 0},
    {Control::RightBackFinger, "right back finger angle", -25, 25, 0.1f, 0},
};

} // namespace

const char* const modelName = "Alligator";

// C linkage keeps the symbol a plain `init` despite the namespace, so it can be looked up by that
// name.
extern "C" bool init() {
    addCheckbox(Control::Walk, "Walk", 0);
    addCheckbox(Control::Swim, "SWIM", 0);
    addSliders(sliders);
    return true;
}

} // namespace plugin
