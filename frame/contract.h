// The contract between the Vantrel host and a model plug-in: the host's callbacks and the plug-in's
// five exports.
//
// The host calls patchControl, then init, then redraw_driver for every frame. It calls one export at
// a time, and a plug-in calls back only from inside an export, on the same thread. A plug-in trusts
// whatever the host gives it, and has no failure to report; a host may check what it is given.
#pragma once

#include <cstdint>

// Declaring controls. [during init]
//
// These take no `modelID`: the host knows which plug-in it has just asked to declare. `index` is the
// model's own name for the control and is used again in every read. A label has at most 32 characters.

/// A slider from `min` to `max` that starts at `initial`.
using AddSliderCallback = void (*)(int index, const char* label, float min, float max, float step,
                                   float initial);

/// A check box that starts ticked unless `value` is 0.
using AddCheckboxCallback = void (*)(int index, const char* label, std::int32_t value);

/// A choice list that starts at item number `value`. The items' labels follow, numbered from 0, and
/// `endOfItems` ends them.
using AddChoiceCallback = void (*)(int index, const char* label, std::int32_t value, const char* item, ...);

/// A plain 0 would not do: in a variable argument list it is narrower than a pointer.
inline constexpr const char* endOfItems = nullptr;

// Reading controls and the clock. [during redraw_driver]

/// Where a slider stands, or which item of a list is chosen.
using DoubleValueCallback = double (*)(int modelID, int index);

/// For choice lists, where it must agree with DoubleValueCallback, and for sliders in steps of 1.
using IntValueCallback = int (*)(int modelID, int index);

/// Whether a check box is ticked.
using CheckboxStateCallback = bool (*)(int modelID, int index);

/// The host's clock, in seconds from any origin.
using TimeCallback = double (*)();

/// A value whose meaning is up to the host. No model reads one.
using OtherValue = double;
using OtherValueCallback = OtherValue (*)(int modelID, int index);

extern "C" {

/// Copies the model's name and its NUL into `buffer`, which holds at least 10 bytes. [any time]
void getExportModelName(char* buffer);

/// Hands over the host's callbacks, replacing any earlier ones. [before init and redraw_driver]
void patchControl(std::int32_t hostParam0, AddSliderCallback addSlider, AddCheckboxCallback addCheckbox,
                  AddChoiceCallback addChoice, DoubleValueCallback getDoubleValue,
                  IntValueCallback getIntValue, CheckboxStateCallback getCheckboxState, TimeCallback getTime,
                  std::int32_t hostParam8, OtherValueCallback getOtherValue);

/// Sets the identifier that the plug-in passes back when it reads a control. [any time]
void assignID(int id);

/// Tells the host which controls to show. Always true; needs no OpenGL context. [before redraw_driver]
bool init();

/// Sets the identifier and draws one frame. [render thread, with a context made current]
///
/// The host has set the viewport and the projection, has enabled the depth test, lighting and light 0,
/// and has cleared the frame, which not every model does; it presents the frame afterwards. The model
/// places its own camera, keeps the matrix stack balanced, and may leave other OpenGL state changed.
void redraw_driver(int id, std::int32_t drawParam);
}
