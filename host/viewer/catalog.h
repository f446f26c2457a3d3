#pragma once

#include "host/runtime/model.h"

#include <string>
#include <vector>

namespace host {

/// Loads the models with these names or paths, each once however often it is named; with no names, all
/// the plug-ins that were built beside the program. Throws Error if one can't be found or loaded.
std::vector<Model> loadModels(const std::vector<std::string>& names);

} // namespace host
