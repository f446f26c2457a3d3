#pragma once

namespace plugin {

/// The whole head, along +z from the centre of the neck ring. Leaves white set.
void drawSkull();

} // namespace plugin
