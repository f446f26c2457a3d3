// Controls as the command line names, sets and lists them.
#pragma once

#include "host/runtime/controls.h"

#include <ostream>
#include <string_view>

namespace host {

/// Carries out CONTROL=VALUE. Throws Error, and changes nothing, if the control can't take the value.
void applySetting(Controls& controls, std::string_view setting);

/// A table with a heading and a line for each control.
void listControls(const Controls& controls, std::ostream& out);

} // namespace host
