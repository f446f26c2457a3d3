#pragma once

namespace plugin {

/// Clears the frame, places light 0, and leaves the model-view matrix at the root of the model.
void placeCamera();

} // namespace plugin
