/*
 * Loads a plug-in, puts its own callbacks in place of the runtime's and draws single frames that
 * report both the shapes and the values read. The callbacks are plain functions without a context
 * argument, so they reach the rig through static state that draw() sets before each redraw. That
 * state is shared by all rigs, so two of them must not draw at the same time.
 */
#include "tests/support/rig.h"

#include "host/runtime/error.h"

#include <algorithm>
#include <utility>

namespace support {
namespace {

template <typename Member>
host::Control& controlWith(host::Controls& controls, Member host::Control::*member, const auto& wanted) {
    const auto control = std::ranges::find(controls, wanted, member);
    // The first match wins; an unknown label or index throws rather than leaving a test to run
    // with unchanged controls.
    if (control == controls.end())
        throw host::Error("no control ", wanted);
    return *control;
}

} // namespace

/// They replace the runtime's once it has taken the declarations, and note every read.
struct Rig::Callbacks {
    static inline Rig* rig = nullptr;
    static inline Frame frame;
    static inline double time = 0;

    template <typename Value, Read::As as>
    static Value read(int id, int index) {
        frame.reads.push_back({as, id, index});
        // The cast shapes what the plug-in sees: a control at 0.3 reads as 0.3, as 0 through the
        // int callback and as true through the checkbox one.
        return static_cast<Value>(rig->model_.controls().value(index));
    }

    static double getTime() {
        ++frame.clockReads;
        return time;
    }
};

std::filesystem::path pluginFile(std::string_view name) {
    return host::concat(PLUGIN_DIRECTORY, '/', name, ".so");
}

Rig::Rig(std::string_view plugin, host::Size size)
    : model_(pluginFile(plugin)), library_(pluginFile(plugin)), size_(size), offscreen_(size, /*samples=*/0) {
    library_.exports().patchControl(0, nullptr, nullptr, nullptr, Callbacks::read<double, Read::As::Double>,
                                    Callbacks::read<int, Read::As::Int>,
                                    Callbacks::read<bool, Read::As::Checkbox>, Callbacks::getTime, 0,
                                    Callbacks::read<OtherValue, Read::As::Other>);
    host::setUpStage();
}

void Rig::set(const Settings& settings) {
    for (const Setting& setting : settings)
        controlWith(model_.controls(), &host::Control::label, setting.label).value = setting.value;
}

void Rig::set(int index, double value) {
    controlWith(model_.controls(), &host::Control::index, index).value = value;
}

void Rig::reset() {
    for (host::Control& control : model_.controls())
        control.value = control.initial;
}

Frame Rig::draw(double time) {
    offscreen_.makeCurrent();
    host::clearStage(size_);
    Callbacks::rig = this;
    Callbacks::time = time;
    // Assigns only the Recording part, so the reads and clock count that the callbacks gathered
    // during the redraw survive.
    static_cast<Recording&>(Callbacks::frame) = record([&] { library_.exports().redraw_driver(modelID, 0); });
    // Hands the frame over and leaves an empty one, so counts do not carry into the next draw.
    return std::exchange(Callbacks::frame, {});
}

} // namespace support
