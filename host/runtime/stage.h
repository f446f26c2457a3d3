// What surrounds a model: projection, lights and background. The window and the pictures both draw
// through here.
#pragma once

#include "host/runtime/model.h"

namespace host {

inline constexpr int framesPerSecond = 60;

/// The alligator's rods are about two pixels wide, and break up without anti-aliasing.
inline constexpr int samplesPerPixel = 4;

/// In pixels.
struct Size {
    int width;
    int height;
};

/// Prepares the current OpenGL context, once. Give each model a context of its own: models leave lights,
/// culling and materials changed, and count on finding their colours as they left them.
void setUpStage();

/// Sets the viewport and the projection, and clears to the background.
void clearStage(Size size);

/// One whole frame of `model`, with its clock at `time`.
void drawFrame(Model& model, Size size, double time);

} // namespace host
