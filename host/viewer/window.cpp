#include "host/viewer/window.h"

#include "host/viewer/control_panel.h"
#include "host/viewer/model_view.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QOpenGLContext>
#include <QScreen>

#include <cstdlib>
#include <iostream>

namespace host {
namespace {

constexpr QSize preferredSize{1280, 680};

constexpr const char* noDisplay = "no display could be opened for the window";
constexpr const char* noOpenGL = "the display gives no OpenGL context for the window";

[[noreturn]] void giveUp(const char* reason) {
    std::cerr << "vantrel-view: " << reason << ". A picture needs no display: MODEL --output FILE.png.\n";
    std::_Exit(EXIT_FAILURE);
}

/// Qt cannot report a missing display or driver: it logs a fatal message and aborts. This handler gets in
/// first, and drops the warnings that lead up to it.
template <const char* const& reason>
void giveUpIfFatal(QtMsgType type, const QMessageLogContext& /*context*/, const QString& /*message*/) {
    if (type == QtFatalMsg)
        giveUp(reason);
}

QWidget* makeTab(Model& model, ModelView::Clock::time_point start) {
    auto* tab = new QWidget;
    auto* view = new ModelView(model, start);
    auto* layout = new QHBoxLayout(tab);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(view, 1);
    layout->addWidget(new ControlPanel(model.controls(), [view] { view->requestFrame(); }));
    return tab;
}

} // namespace

Window::Window(std::span<Model> models) {
    const auto start = ModelView::Clock::now();
    for (Model& model : models)
        addTab(makeTab(model, start), QString::fromStdString(model.name()).replace("&", "&&"));
    setWindowTitle("Vantrel models");
    setDocumentMode(true);
    resize(preferredSize.boundedTo(screen()->availableSize()));
}

void runWindow(std::vector<Model> models) {
    // The command line is ours alone; Qt gets just the name.
    char name[] = "vantrel-view";
    char* arguments[] = {name, nullptr};
    int argumentCount = 1;

    qInstallMessageHandler(giveUpIfFatal<noDisplay>);
    const QApplication application(argumentCount, arguments);
    qInstallMessageHandler(giveUpIfFatal<noOpenGL>);
    if (!QOpenGLContext().create())
        giveUp(noOpenGL);
    qInstallMessageHandler(nullptr);

    Window window(models);
    window.show();
    QApplication::exec();
}

} // namespace host
