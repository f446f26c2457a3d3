#pragma once

#include "host/runtime/controls.h"
#include "host/runtime/library.h"

#include <filesystem>
#include <string>

namespace host {

/// A plug-in that is loaded and initialised, with its controls. All models are used from one thread.
class Model {
public:
    /// Needs no OpenGL context. Throws Error if the file is no plug-in or its init fails.
    explicit Model(const std::filesystem::path& file);

    [[nodiscard]] std::string name() const { return library_.modelName(); }
    [[nodiscard]] Controls& controls() { return controls_; }
    [[nodiscard]] const Controls& controls() const { return controls_; }

    /// Has the plug-in draw into the current context, with its clock at `time` throughout the frame.
    void draw(double time);

    /// Whether the last frame read the clock. If not, the next is the same until a control changes.
    [[nodiscard]] bool readsClock() const { return readsClock_; }

private:
    struct Callbacks;

    Library library_;
    int id_;
    Controls controls_;
    double time_ = 0;
    bool readsClock_ = false;
};

} // namespace host
