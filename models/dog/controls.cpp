/*
 * Registers the dog's sliders and two choice lists under the numbers in Control, by which the
 * camera, colour and pose code reads them back.
 */
#include "models/dog/controls.h"

#include "frame/frame.h"

namespace plugin {
namespace {

constexpr Slider sliders[] = {
    // index, label, min, max, step, initial
    {Control::BodyRotation, "body rotation", 0, 360, 0.1f, 0},
    {Control::VerticalBodyRotation, "vertical body rotation", 0, 360, 0.1f, 0},
    {Control::NeckTilt, "neck tilt", -120, 0, 0.1f, -30},
    {Control::TailTilt, "tail tilt", 0, 160, 0.1f, 110},
    {Control::Color, "Color", 0, 100, 1, 0},
    {Control::ZoomLevel, "Zoom Level", 1, 20, 1, 8},
};

} // namespace

const char* const modelName = "Dog";

extern "C" bool init() {
    addSliders(sliders);
    // Items here and below must keep the order of their enums: "Sad" is item 2, which is cast to
    // Mood::Sad.
    addChoice(Control::Mood, "Mood", 0, "Normal", "Happy", "Sad", "Surprised", endOfItems);
    addChoice(Control::CameraView, "Camera View", 0, "Custom", "Above", "Below", "Front", "Tail", "Left",
              "Right", endOfItems);
    return true;
}

} // namespace plugin
