/*
 * Turns the names from the user into loaded models. Each name is resolved to a plug-in file, as a
 * path or as an alias of a built plug-in, and files already chosen are skipped; the models are
 * then constructed in the order of the files. Learning a built plug-in's model name means loading
 * its library for a moment.
 */
#include "host/viewer/catalog.h"

#include "host/runtime/error.h"
#include "host/viewer/text.h"

#include <algorithm>
#include <filesystem>

namespace host {
namespace {

namespace fs = std::filesystem;

// For a program at /opt/v/bin/view this is /opt/v/plugins; the current directory plays no part.
fs::path pluginDirectory() {
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "plugins";
}

std::vector<fs::path> builtPlugins() {
    std::vector<fs::path> files;
    std::error_code noDirectory;
    // If the directory can't be opened, the error code keeps this from throwing and the list stays
    // empty.
    for (const fs::directory_entry& entry : fs::directory_iterator(pluginDirectory(), noDirectory)) {
        if (entry.path().extension() == ".so")
            files.push_back(entry.path());
    }
    std::ranges::sort(files, {}, [](const fs::path& file) { return lowerCase(file.filename().string()); });
    return files;
}

/// A broken plug-in goes by its file's name, and does not keep the others from being found.
std::string modelNameOf(const fs::path& file) {
    try {
        return Library(file).modelName();
    } catch (const Error&) {
        return file.stem();
    }
}

fs::path findPlugin(const std::string& name) {
    // A bare word means a built plug-in, even if a file of that name happens to lie about.
    fs::path path = name;
    std::error_code unreachable;
    const bool isFile = fs::is_regular_file(path, unreachable);
    if (isFile && (path.has_parent_path() || path.has_extension()))
        return path;

    std::vector<std::string> known;
    for (const fs::path& file : builtPlugins()) {
        const std::string stem = file.stem();
        const std::string modelName = modelNameOf(file);
        for (const std::string& alias : {stem, file.filename().string(), modelName}) {
            if (equalIgnoringCase(name, alias))
                return file;
        }
        known.push_back(equalIgnoringCase(stem, modelName) ? modelName : concat(modelName, " (", stem, ")"));
    }
    // No built plug-in matched, so a bare word may now mean a file after all.
    if (isFile)
        return path;
    throw Error("there is no model ", inQuotes(name), ". Give a plug-in's path",
                known.empty() ? "" : ", or one of these: ", joined(known), ".");
}

} // namespace

std::vector<Model> loadModels(const std::vector<std::string>& names) {
    std::vector<fs::path> files = names.empty() ? builtPlugins() : std::vector<fs::path>{};
    for (const std::string& name : names) {
        const fs::path file = findPlugin(name);
        // Compares the files themselves, so a link or another spelling of a path counts as the
        // same plug-in.
        if (std::ranges::none_of(files, [&](const fs::path& other) { return fs::equivalent(file, other); }))
            files.push_back(file);
    }
    if (files.empty())
        throw Error("there are no plug-ins in ", pluginDirectory(),
                    ". Build them, or give a plug-in's path.");
    return {files.begin(), files.end()};
}

} // namespace host
