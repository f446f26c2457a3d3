#pragma once

namespace plugin {

/// A slider's value or, while "Walk" or "SWIM" moves that control, its swing at this moment. The drawing
/// code reads every control this way, and nothing is kept from one call to the next.
double animatedValue(int index);

} // namespace plugin
