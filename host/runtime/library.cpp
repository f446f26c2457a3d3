#include "host/runtime/library.h"

#include "host/runtime/error.h"

#include <dlfcn.h>
#include <link.h>

#include <array>
#include <cstring>
#include <fstream>

namespace host {
namespace {

constexpr const char* wayOut = "Give the path of a model plug-in, or the name of a built one.";

/// The loader maps a half-copied library without complaint, and dies on touching the missing half.
bool isCutShort(const std::filesystem::path& file) {
    ElfW(Ehdr) header{};
    std::ifstream stream(file, std::ios::binary);
    if (!stream.read(reinterpret_cast<char*>(&header), sizeof header) ||
        std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0)
        return false;
    return std::filesystem::file_size(file) < header.e_shoff; // The table of sections comes last.
}

void* load(const std::filesystem::path& file) {
    if (isCutShort(file))
        throw Error(file, " is not a whole library: it ends too soon. Build or copy it again.");

    // Given a bare file name, the loader would search the system's directories instead.
    void* handle = dlopen(std::filesystem::absolute(file).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr)
        throw Error(file, " can't be loaded as a library (", dlerror(), "). ", wayOut);
    return handle;
}

} // namespace

Library::Library(const std::filesystem::path& file) : handle_(load(file), dlclose) {
    std::string missing;
    const auto find = [&]<typename Function>(Function& function, const char* name) {
        function = reinterpret_cast<Function>(dlsym(handle_.get(), name));
        if (function == nullptr)
            missing += concat(missing.empty() ? "" : ", ", name);
    };
    find(exports_.getExportModelName, "getExportModelName");
    find(exports_.patchControl, "patchControl");
    find(exports_.assignID, "assignID");
    find(exports_.init, "init");
    find(exports_.redraw_driver, "redraw_driver");
    if (!missing.empty())
        throw Error(file, " is not a model plug-in: it does not export ", missing, ". ", wayOut);
}

std::string Library::modelName() const {
    // The plug-in is told no length, so it gets far more room than any name needs.
    std::array<char, 4096> buffer{};
    exports_.getExportModelName(buffer.data());
    return buffer.data();
}

} // namespace host
