#pragma once

#include "host/runtime/model.h"

#include <QTabWidget>

#include <span>
#include <vector>

namespace host {

/// A tab for each model, with its view and its controls. The models must outlive the window.
class Window : public QTabWidget {
public:
    explicit Window(std::span<Model> models);
};

/// Opens the window and returns once it is closed. Without a display or OpenGL it says so and ends the
/// process.
void runWindow(std::vector<Model> models);

} // namespace host
