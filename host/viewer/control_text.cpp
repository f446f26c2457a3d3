/*
 * Turns command-line text into control values, and controls into a printed table. applySetting
 * splits the setting, lets findControl choose the control and assigns only after parseValue has
 * accepted the text, so a refused setting leaves the control as it was. listControls builds its
 * rows from the describe functions, which also word the error messages. Both directions share
 * valueNames, where the position of a name is the value it stands for.
 */
#include "host/viewer/control_text.h"

#include "host/runtime/error.h"
#include "host/viewer/text.h"

#include <algorithm>
#include <array>
#include <iomanip>
#include <optional>

namespace host {
namespace {

/// What the values 0, 1, 2 ... of a check box or a choice list are called. A slider's have no names.
std::vector<std::string> valueNames(const Control& control) {
    if (control.kind == Control::Kind::Checkbox)
        return {"off", "on"};
    return control.items;
}

std::string describeKind(const Control& control) {
    if (control.kind == Control::Kind::Slider)
        return "slider";
    return control.kind == Control::Kind::Checkbox ? "check box" : "choice";
}

// Gives the plain number where there is no name for it. The range test also guards the lookup
// below, which relies on a check box or choice running from 0 to the position of its last name.
std::string describeValue(const Control& control, double value) {
    if (control.kind == Control::Kind::Slider || value < control.min || value > control.max)
        return concat(value);
    const std::string name = valueNames(control)[static_cast<std::size_t>(value)];
    return control.kind == Control::Kind::Choice ? inQuotes(name) : name;
}

std::string describeRange(const Control& control) {
    if (control.kind == Control::Kind::Slider)
        return concat(control.min, " to ", control.max, ", step ", control.step);
    std::vector<std::string> values;
    // Includes the maximum, so a check box that ends at 1 yields "off, on".
    for (int value = 0; value <= control.max; ++value)
        values.push_back(describeValue(control, value));
    return joined(values);
}

// Tries names before numbers, so an item's text wins over a position. With the items "1", "2" and
// "4", the text 2 picks the second item, value 1, while 0 matches no name and is taken as the
// position of the first.
std::optional<double> parseValue(const Control& control, std::string_view text) {
    const std::vector<std::string> names = valueNames(control);
    // The projection lowers each name as it is compared. Among equal names the first one wins.
    const auto name = std::ranges::find(names, lowerCase(text), lowerCase);
    if (name != names.end())
        return static_cast<double>(name - names.begin());

    const std::optional<double> number = parseNumber<double>(text);
    if (!number || *number < control.min || *number > control.max)
        return std::nullopt;
    // No name lies between two positions, so 1.0 passes and 0.5 doesn't. A slider takes any number
    // in its range, even one between its steps.
    if (control.kind != Control::Kind::Slider && *number != std::trunc(*number))
        return std::nullopt;
    return number;
}

/// The control with this index or, in any letter case, this label.
Control& findControl(Controls& controls, std::string_view name) {
    // Empty unless the whole name is an integer, and an empty optional equals no index, which
    // leaves only the labels to match.
    const std::optional<int> index = parseNumber<int>(name);
    Control* labelled = nullptr;
    std::vector<std::string> matches;
    for (Control& control : controls) {
        // An index match returns at once, even if an earlier control was already noted for its
        // label. Given 3, the control with index 3 wins over one labelled "3".
        if (control.index == index)
            return control;
        if (equalIgnoringCase(control.label, name)) {
            labelled = &control;
            matches.push_back(concat(control.index, " (", describeKind(control), ")"));
        }
    }
    if (labelled == nullptr)
        throw Error("the model has no control ", inQuotes(name), ". --list shows its indices and labels.");
    // This has to wait for the end of the loop, since an index match may still follow two equal
    // labels.
    if (matches.size() > 1)
        throw Error("several controls are labelled ", inQuotes(name), ". Give an index: ", joined(matches),
                    ".");
    return *labelled;
}

} // namespace

void applySetting(Controls& controls, std::string_view setting) {
    // Splits at the first equals sign, so a value may contain further ones but a control's name
    // can't. Spaces aren't trimmed: "Jaw Angle=5" names the label "Jaw Angle", while a space
    // before the sign would become part of the name.
    const std::size_t equals = setting.find('=');
    if (equals == std::string_view::npos)
        throw Error("--set ", inQuotes(setting), " gives no value. Write it as CONTROL=VALUE.");

    Control& control = findControl(controls, setting.substr(0, equals));
    const std::string_view text = setting.substr(equals + 1);
    if (const std::optional<double> value = parseValue(control, text))
        control.value = *value;
    else if (control.kind == Control::Kind::Slider)
        throw Error(inQuotes(control.label), " can't be set to ", inQuotes(text), ". Give a number from ",
                    control.min, " to ", control.max, ".");
    else
        throw Error(inQuotes(control.label), " can't be set to ", inQuotes(text),
                    ". Give one of these: ", describeRange(control), ".");
}

void listControls(const Controls& controls, std::ostream& out) {
    using Row = std::array<std::string, 5>;
    // The heading is a row like the others, so it counts towards the widths and is printed by the
    // same loop.
    std::vector<Row> rows{{"index", "kind", "label", "range or items", "initial"}};
    for (const Control& control : controls) {
        rows.push_back({concat(control.index), describeKind(control), inQuotes(control.label),
                        describeRange(control), describeValue(control, control.initial)});
    }

    std::array<int, 4> widths{}; // The last column needs none.
    for (const Row& row : rows) {
        for (std::size_t column = 0; column < widths.size(); ++column)
            widths[column] = std::max(widths[column], static_cast<int>(row[column].size()));
    }
    for (const Row& row : rows) {
        // setw holds for one output only, hence its place inside the loop. The extra 2 keeps the
        // columns apart: if "index" is the longest cell of its column, the cells there take 7
        // characters.
        for (std::size_t column = 0; column < widths.size(); ++column)
            out << std::left << std::setw(widths[column] + 2) << row[column];
        out << row.back() << '\n';
    }
}

} // namespace host
