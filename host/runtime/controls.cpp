/*
 * Turns three kinds of declaration into one uniform record and keeps the records in a list
 * searched by index. The make functions settle a control's range and initial value, but leave its
 * current value at 0 until declare copies the initial one over it.
 */
#include "host/runtime/controls.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <utility>

namespace host {
namespace {

/// The shortest decimal that rounds to `number`.
double asWritten(float number) {
    // The shortest form of a float is well under 32 characters, so the conversion can't run out of
    // room.
    char text[32];
    const char* end = std::to_chars(std::begin(text), std::end(text), number).ptr;
    double decimal = 0;
    std::from_chars(text, end, decimal);
    return decimal;
}

} // namespace

Control makeSlider(int index, std::string label, float min, float max, float step, float initial) {
    return {.index = index,
            .kind = Control::Kind::Slider,
            .label = std::move(label),
            .min = asWritten(min),
            .max = asWritten(max),
            .step = asWritten(step),
            .initial = asWritten(initial)};
}

Control makeCheckbox(int index, std::string label, bool initial) {
    return {.index = index,
            .kind = Control::Kind::Checkbox,
            .label = std::move(label),
            .max = 1,
            .initial = initial ? 1.0 : 0.0};
}

Control makeChoice(int index, std::string label, std::vector<std::string> items, int initial) {
    // Read before the items are moved away below. Three items give 2; the cast comes before the
    // subtraction, so none give -1, not a huge wrapped size.
    const double lastItem = static_cast<double>(items.size()) - 1;
    return {.index = index,
            .kind = Control::Kind::Choice,
            .label = std::move(label),
            .items = std::move(items),
            .max = lastItem,
            .initial = static_cast<double>(initial)};
}

void Controls::declare(Control control) {
    // Declaring an index again thus also resets its value.
    control.value = control.initial;
    const auto earlier = std::ranges::find(controls_, control.index, &Control::index);
    if (earlier != controls_.end())
        *earlier = std::move(control);
    else
        controls_.push_back(std::move(control));
}

double Controls::value(int index) const {
    const auto control = std::ranges::find(controls_, index, &Control::index);
    return control != controls_.end() ? control->value : 0;
}

} // namespace host
