// A model's view of the host. The frame provides four of the five exports; a model adds `modelName`,
// `drawModel` and the export `init`.
#pragma once

#include "frame/contract.h"

#include <cstdint>
#include <span>

namespace plugin {

// Supplied by the model.

extern const char* const modelName;

/// Draws one frame into the current OpenGL context.
void drawModel(std::int32_t drawParam);

// Supplied by the host, and null until it has called patchControl.

extern AddSliderCallback addSlider;
extern AddCheckboxCallback addCheckbox;
extern AddChoiceCallback addChoice;
extern TimeCallback getTime;

/// A row in a model's table of sliders.
struct Slider {
    int index;
    const char* label;
    float min;
    float max;
    float step;
    float initial;
};

/// Declares the sliders in the table's order.
void addSliders(std::span<const Slider> sliders);

// The current values of the controls. Nothing is cached: every call asks the host.

double controlValue(int index);
double controlValueAlt(int index); ///< The same as controlValue.
int controlIntValue(int index);
bool checkboxState(int index);
OtherValue controlOtherValue(int index);

} // namespace plugin
