// A program that defines one of the drawing library's functions and exports it takes the library's place:
// the plug-ins that it loads call the program's version. This finds the one that was displaced.
#pragma once

#include <dlfcn.h>

#include <stdexcept>

namespace support {

/// The function of `library` that has the same symbol as the program's own `standIn`.
template <typename Function>
Function* realFunction(const char* library, Function* standIn) {
    Dl_info own{};
    dladdr(reinterpret_cast<void*>(standIn), &own);
    void* const handle = dlopen(library, RTLD_NOW | RTLD_LOCAL);
    void* const real = handle != nullptr && own.dli_sname != nullptr ? dlsym(handle, own.dli_sname) : nullptr;
    if (real == nullptr)
        throw std::runtime_error("a stand-in is not exported, or has no counterpart in the library");
    return reinterpret_cast<Function*>(real);
}

} // namespace support
