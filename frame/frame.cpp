/*
 * Keeps the host's callbacks and the model's identifier in namespace variables, and puts plain
 * functions over them for the model to call. patchControl has to fill the callbacks before a
 * slider is declared or a control read, because none of these functions checks for null. Each read
 * passes the stored identifier back to the host.
 */
#include "frame/frame.h"

#include <cstring>

namespace plugin {

AddSliderCallback addSlider = nullptr;
AddCheckboxCallback addCheckbox = nullptr;
AddChoiceCallback addChoice = nullptr;
TimeCallback getTime = nullptr;

namespace {

int modelID = 0;
DoubleValueCallback getDoubleValue = nullptr;
IntValueCallback getIntValue = nullptr;
CheckboxStateCallback getCheckboxState = nullptr;
OtherValueCallback getOtherValue = nullptr;

// Their meaning is the host's own.
[[maybe_unused]] std::int32_t hostParam0 = 0;
[[maybe_unused]] std::int32_t hostParam8 = 0;

} // namespace

// An empty table declares nothing.
void addSliders(std::span<const Slider> sliders) {
    for (const Slider& slider : sliders)
        addSlider(slider.index, slider.label, slider.min, slider.max, slider.step, slider.initial);
}

double controlValue(int index) {
    return getDoubleValue(modelID, index);
}

double controlValueAlt(int index) {
    return getDoubleValue(modelID, index);
}

int controlIntValue(int index) {
    return getIntValue(modelID, index);
}

bool checkboxState(int index) {
    return getCheckboxState(modelID, index);
}

OtherValue controlOtherValue(int index) {
    return getOtherValue(modelID, index);
}

} // namespace plugin

// The terminating NUL is copied too, so a 10-byte buffer leaves room for a name of at most 9
// characters.
void getExportModelName(char* buffer) {
    // NOLINTNEXTLINE(clang-analyzer-security.insecureAPI.strcpy): the host passes no length.
    std::strcpy(buffer, plugin::modelName);
}

void patchControl(std::int32_t hostParam0, AddSliderCallback addSlider, AddCheckboxCallback addCheckbox,
                  AddChoiceCallback addChoice, DoubleValueCallback getDoubleValue,
                  IntValueCallback getIntValue, CheckboxStateCallback getCheckboxState, TimeCallback getTime,
                  std::int32_t hostParam8, OtherValueCallback getOtherValue) {
    // The parameters hide the variables of the same names, so without the qualifier each line
    // would assign a parameter to itself.
    plugin::hostParam0 = hostParam0;
    plugin::addSlider = addSlider;
    plugin::addCheckbox = addCheckbox;
    plugin::addChoice = addChoice;
    plugin::getDoubleValue = getDoubleValue;
    plugin::getIntValue = getIntValue;
    plugin::getCheckboxState = getCheckboxState;
    plugin::getTime = getTime;
    plugin::hostParam8 = hostParam8;
    plugin::getOtherValue = getOtherValue;
}

void assignID(int id) {
    plugin::modelID = id;
}

void redraw_driver(int id, std::int32_t drawParam) {
    // Stored before drawing, because the model's reads of its controls during drawModel pass it
    // on.
    plugin::modelID = id;
    plugin::drawModel(drawParam);
}
