#pragma once

namespace plugin {

/// Clears the frame and stands the dog upright at the zoom's distance, its left side to the viewer.
void placeCamera();

/// Turns the dog for the chosen view.
void turnToView();

} // namespace plugin
