/*
 * Registers the robot dog's controls and prepares its spot image, all within init. The drawing
 * code later reads each value by its index, so an index here must be the one used there. The legs
 * share one set of ranges and differ only in index and label.
 */
#include "models/robotdog/controls.h"

#include "frame/frame.h"
#include "models/robotdog/texture.h"

namespace plugin {
namespace {

// The lower limit of "move closer" stays above 0 because placeCamera divides by it: 0.06 sets the
// dog about 16.7 units away, 1 sets it 1 unit away.
constexpr Slider viewSliders[] = {
    // index, label, min, max, step, initial
    {Control::MoveCloser, "move closer", 0.01f, 1, 0.01f, 0.06f},
    {Control::Rotate, "rotate", 0, 360, 1, 315},
};

struct LegLabels {
    const char* upperTilt;
    const char* upperTwist;
    const char* lowerTilt;
    const char* lowerTwist;
    const char* clawTilt;
};

// Leg 0's are spelled unlike the others.
constexpr LegLabels legLabels[legCount] = {
    {"upper leg 0 tilt", "upper leg 0 twist", "lower leg 0 tilt", "lower leg 0 twist", "claw tilt 0"},
    {"upper leg1 tilt", "upper leg1 twist", "lower leg1 tilt", "lower leg1 twist", "claw1 tilt"},
    {"upper leg2 tilt", "upper leg2 twist", "lower leg2 tilt", "lower leg2 twist", "claw2 tilt"},
    {"upper leg3 tilt", "upper leg3 twist", "lower leg3 tilt", "lower leg3 twist", "claw3 tilt"},
};

constexpr Slider tailAndHeadSliders[] = {
    // index, label, min, max, step, initial
    {Control::TailTilt, "tail tilt", -40, 90, 0.1f, 0},
    {Control::TailWag, "tail wag", -90, 90, 0.1f, 0},
    {Control::TailCurl, "tail curl", 0, 1800, 0.1f, 0},

    {Control::HeadAngle, "head angle", -140, 40, 1, -35},
    {Control::NeckTilt, "neck tilt", -15, 15, 1, 0},
    {Control::HeadTwist, "head twist", -30, 30, 1, 0},
    {Control::HeadDirection, "head direction", -60, 60, 0.1f, 0},
    {Control::NoseSniffAmount, "nose sniff amount", 0.7f, 1, 0.01f, 1},
    {Control::EarsAngle, "ears angle", 0, 40, 0.1f, 10},
    {Control::EyeXAngle, "eye xangle", -60, 0, 1, -20},
    {Control::EyeYAngle, "eye yangle", -45, 45, 1, 0},
};

void addLegSliders(int leg) {
    const LegLabels& labels = legLabels[leg];
    // The tilts start at 100, -20 and -90, the same angles at which the movements in legs.cpp
    // rest. Change both together, or a leg will rest away from its manual stance.
    const Slider sliders[] = {
        // index, label, min, max, step, initial
        {upperLegTiltIndex[leg], labels.upperTilt, 0, 180, 0.1f, 100},
        {upperLegTwistIndex[leg], labels.upperTwist, -45, 45, 0.1f, 0},
        {lowerLegTiltIndex[leg], labels.lowerTilt, -120, 120, 0.1f, -20},
        {lowerLegTwistIndex[leg], labels.lowerTwist, -45, 45, 0.1f, 0},
        {clawTiltIndex[leg], labels.clawTilt, -120, 60, 0.1f, -90},
    };
    addSliders(sliders);
}

} // namespace

const char* const modelName = "QUOR";

extern "C" bool init() {
    // The items must stand in the order of the Mood enum, since their position is the value
    // compared: "puzzled" is 2.
    addChoice(Control::Mood, "mood", 0, "manual", "happy", "puzzled", "angry", endOfItems);
    addChoice(Control::Texture, "texture", 0, "solid", "spotted", endOfItems);
    addSliders(viewSliders);
    for (int leg = 0; leg < legCount; ++leg)
        addLegSliders(leg);
    addSliders(tailAndHeadSliders);

    buildSpotImage();
    return true;
}

} // namespace plugin
