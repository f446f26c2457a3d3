#pragma once

#include "host/runtime/model.h"
#include "host/runtime/offscreen.h"
#include "tests/support/recorder.h"

#include <filesystem>
#include <string_view>
#include <vector>

namespace support {

struct Setting {
    std::string_view label;
    double value;
};

using Settings = std::vector<Setting>;

/// One call of a value callback.
struct Read {
    enum class As { Double, Int, Checkbox, Other };

    As as;
    int modelID;
    int index;
};

struct Frame : Recording {
    std::vector<Read> reads{};
    int clockReads = 0;
};

/// The file of a built plug-in.
std::filesystem::path pluginFile(std::string_view name);

/// A built plug-in, freshly loaded, on the viewer's stage in an OpenGL context of its own.
class Rig {
public:
    explicit Rig(std::string_view plugin, host::Size size = {64, 48});

    [[nodiscard]] host::Model& model() { return model_; }

    // Any value goes, in range or not.
    void set(const Settings& settings);
    void set(std::string_view label, double value) { set({{label, value}}); }
    void set(int index, double value);

    /// Returns every control to its initial value.
    void reset();

    /// Draws a frame with the clock at `time`.
    Frame draw(double time = 0);

    /// What was drawn last. Call before another rig draws.
    [[nodiscard]] std::vector<host::Pixel> pixels() const { return offscreen_.readPixels(); }

    int modelID = 1; ///< What the next redraw passes.

private:
    struct Callbacks;

    host::Model model_;
    host::Library library_; ///< A second hold on the model's library, to reach its exports.
    host::Size size_;
    host::Offscreen offscreen_;
};

} // namespace support
