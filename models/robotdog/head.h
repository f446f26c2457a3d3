#pragma once

namespace plugin {

/// The neck and the whole head, from the base of the neck. Leaves `bodyColor` set.
void drawNeck();

} // namespace plugin
