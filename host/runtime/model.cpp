/*
 * Runs a plug-in's exports and answers the calls that it makes back into the host. The constructor
 * hands over the callbacks, assigns an ID and runs init, in that order; draw then runs the redraw
 * export. Around these calls a shared static pointer names the model being served, so two models
 * can't run at the same time, nor can a callback be used between calls, when the pointer is null.
 */
#include "host/runtime/model.h"

#include "host/runtime/error.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <limits>
#include <utility>
#include <vector>

namespace host {
namespace {

// Starts at 0 and is raised before use, so 0 is no model's ID.
int lastModelID = 0;

} // namespace

/// The host's side of the contract. The callbacks carry no pointer to their model, so they serve the one
/// whose export is running.
struct Model::Callbacks {
    static inline Model* running = nullptr;

    static void addSlider(int index, const char* label, float min, float max, float step, float initial) {
        running->controls_.declare(makeSlider(index, label, min, max, step, initial));
    }

    static void addCheckbox(int index, const char* label, std::int32_t value) {
        running->controls_.declare(makeCheckbox(index, label, value != 0));
    }

    static void addChoice(int index, const char* label, std::int32_t value, const char* item, ...) {
        std::vector<std::string> items;
        std::va_list rest;
        va_start(rest, item);
        // The caller must end the list with endOfItems, or va_arg reads past the last argument.
        for (; item != endOfItems; item = va_arg(rest, const char*))
            items.emplace_back(item);
        va_end(rest);
        running->controls_.declare(makeChoice(index, label, std::move(items), value));
    }

    static double getDoubleValue(int modelID, int index) {
        return modelID == running->id_ ? running->controls_.value(index) : 0;
    }

    static int getIntValue(int modelID, int index) {
        using Limits = std::numeric_limits<int>;
        // 2.6 becomes 3. The clamp comes before the cast, which is undefined for a double outside
        // int's range: 1e12 gives 2147483647.
        const double nearest = std::round(getDoubleValue(modelID, index));
        return static_cast<int>(std::clamp<double>(nearest, Limits::min(), Limits::max()));
    }

    static bool getCheckboxState(int modelID, int index) { return getDoubleValue(modelID, index) != 0; }

    static double getTime() {
        running->readsClock_ = true;
        return running->time_;
    }
};

Model::Model(const std::filesystem::path& file) : library_(file), id_(++lastModelID) {
    const Exports& plugin = library_.exports();
    // Set first, because the exports below may already call back, for instance to declare
    // controls.
    Callbacks::running = this;
    plugin.patchControl(0, Callbacks::addSlider, Callbacks::addCheckbox, Callbacks::addChoice,
                        Callbacks::getDoubleValue, Callbacks::getIntValue, Callbacks::getCheckboxState,
                        Callbacks::getTime, 0, /*getOtherValue=*/Callbacks::getDoubleValue);
    plugin.assignID(id_);
    const bool ready = plugin.init();
    Callbacks::running = nullptr;
    if (!ready)
        throw Error(file, " refused to start: its init returned false. Mend that plug-in, or leave it out.");
}

void Model::draw(double time) {
    time_ = time;
    readsClock_ = false;
    Callbacks::running = this;
    library_.exports().redraw_driver(id_, 0);
    Callbacks::running = nullptr;
}

} // namespace host
