#pragma once

#include <string>
#include <vector>

namespace host {

/// A control as its model declared it, with its current value. Every kind has a range and a numeric
/// value: a check box is 0 or 1, and a choice list is at an item's number.
struct Control {
    enum class Kind { Slider, Checkbox, Choice };

    int index = 0;
    Kind kind = Kind::Slider;
    std::string label;
    std::vector<std::string> items{};
    double min = 0;
    double max = 0;
    double step = 1;
    double initial = 0;
    double value = 0;
};

/// The numbers become the decimals that their author wrote: 0.1f gives 0.1, not 0.100000001.
Control makeSlider(int index, std::string label, float min, float max, float step, float initial);
Control makeCheckbox(int index, std::string label, bool initial);
Control makeChoice(int index, std::string label, std::vector<std::string> items, int initial);

/// A model's controls, in the order of their declaration.
class Controls {
public:
    /// A control with an index that is already taken replaces the earlier one, in its place.
    void declare(Control control);

    /// 0 for an index that was never declared.
    [[nodiscard]] double value(int index) const;

    [[nodiscard]] auto begin() { return controls_.begin(); }
    [[nodiscard]] auto end() { return controls_.end(); }
    [[nodiscard]] auto begin() const { return controls_.begin(); }
    [[nodiscard]] auto end() const { return controls_.end(); }

private:
    std::vector<Control> controls_;
};

} // namespace host
