#pragma once

namespace plugin {

/// The whole head, with the neck at the origin and the snout toward +z. Leaves white set.
void drawSkull();

} // namespace plugin
