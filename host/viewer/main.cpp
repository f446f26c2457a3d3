/*
 * Parses the command line, carries out the one action it asks for and turns an exception into a
 * message and a failing exit status. Listing, drawing and showing first go through prepareModels,
 * so a bad setting fails before there is any output.
 */
#include "host/runtime/error.h"
#include "host/viewer/catalog.h"
#include "host/viewer/command_line.h"
#include "host/viewer/control_text.h"
#include "host/viewer/picture.h"
#include "host/viewer/window.h"

#include <csignal>
#include <cstdlib>
#include <iostream>

namespace host {
namespace {

std::vector<Model> prepareModels(const Request& request) {
    std::vector<Model> models = loadModels(request.models);
    // Only the first model gets the settings, which relies on there being one. They apply in the
    // order given, so the last one for a control wins.
    for (const std::string& setting : request.settings)
        applySetting(models.front().controls(), setting);
    return models;
}

void run(const Request& request) {
    switch (request.action) {
    case Request::Action::Help:
        std::cout << usage;
        break;
    case Request::Action::List:
        listControls(prepareModels(request).front().controls(), std::cout);
        break;
    case Request::Action::Picture:
        writePicture(prepareModels(request).front(), request.picture);
        break;
    case Request::Action::Window:
        runWindow(prepareModels(request));
        break;
    }
    // Flushed here so that a full disk is reported; a failure while the process exits would go
    // unnoticed.
    if (!std::cout.flush())
        throw Error("the standard output can't be written. Send it somewhere else.");
}

} // namespace
} // namespace host

int main(int argc, char* argv[]) {
    std::signal(SIGXFSZ, SIG_IGN); // So that a file-size limit fails the write instead of killing us.
    try {
        host::run(host::parseCommandLine(argc, argv));
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        std::cerr << "vantrel-view: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
