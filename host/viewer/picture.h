#pragma once

#include "host/runtime/model.h"
#include "host/runtime/stage.h"

#include <filesystem>

namespace host {

struct Picture {
    std::filesystem::path file;
    Size size{800, 600};
    double time = 0; ///< The clock at the first frame.
    int frames = 1;  ///< The last of them is the picture.
};

/// Draws the frames offscreen and writes a PNG. Throws Error, leaving any existing file as it was, if
/// the picture can't be drawn or written.
void writePicture(Model& model, const Picture& picture);

} // namespace host
