#pragma once

#include "frame/contract.h"

#include <filesystem>
#include <memory>
#include <string>

namespace host {

struct Exports {
    decltype(&::getExportModelName) getExportModelName;
    decltype(&::patchControl) patchControl;
    decltype(&::assignID) assignID;
    decltype(&::init) init;
    decltype(&::redraw_driver) redraw_driver;
};

/// A plug-in's shared library, loaded for the life of the object. Two objects for one file share the
/// plug-in's state.
class Library {
public:
    /// Calls no export. Throws Error if the file can't be loaded or lacks one.
    explicit Library(const std::filesystem::path& file);

    [[nodiscard]] const Exports& exports() const { return exports_; }
    [[nodiscard]] std::string modelName() const;

private:
    std::unique_ptr<void, int (*)(void*)> handle_;
    Exports exports_{};
};

} // namespace host
