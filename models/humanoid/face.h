#pragma once

namespace plugin {

/// The head with a face, above the current origin and looking toward +z. The mood sizes the eyes and
/// sets the ears. Leaves the face's skin colour set.
void drawFace(int mood);

} // namespace plugin
