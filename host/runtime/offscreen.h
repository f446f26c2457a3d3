#pragma once

#include "host/runtime/stage.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace host {

struct Pixel {
    std::uint8_t r;
    std::uint8_t g;
    std::uint8_t b;

    bool operator==(const Pixel&) const = default;
};

/// An OpenGL context with colour and depth buffers, which needs neither a display nor a GPU.
class Offscreen {
public:
    /// Leaves the new context current. `samples` is 0 for no anti-aliasing. Throws Error if there is no
    /// OpenGL, or if it can't draw at that size.
    Offscreen(Size size, int samples);

    void makeCurrent() const;

    /// What has been drawn, row by row from the top. The context must be current.
    [[nodiscard]] std::vector<Pixel> readPixels() const;

private:
    Size size_;
    std::unique_ptr<void, void (*)(void*)> context_;
    unsigned drawn_ = 0;    ///< The framebuffer that is drawn into.
    unsigned resolved_ = 0; ///< Its copy with one sample a pixel, which alone can be read.
};

} // namespace host
