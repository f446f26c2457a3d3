#pragma once

#include "host/viewer/picture.h"

#include <string>
#include <vector>

namespace host {

extern const char* const usage;

/// What the command line asks for.
struct Request {
    enum class Action { Window, List, Picture, Help };

    Action action = Action::Window;
    std::vector<std::string> models;   ///< Names or paths; none stands for all built plug-ins.
    std::vector<std::string> settings; ///< Each CONTROL=VALUE.
    Picture picture;
};

/// Takes main's arguments. Throws Error for whatever can be refused without loading a model.
Request parseCommandLine(int argc, const char* const* argv);

} // namespace host
