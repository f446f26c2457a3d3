#pragma once

#include "host/runtime/model.h"

#include <QOpenGLWidget>
#include <QTimer>

#include <chrono>

namespace host {

/// Shows one model, in an OpenGL context of its own. While it is visible and the model reads the clock it
/// draws 60 frames a second; otherwise it draws only when asked to or when the window changes.
class ModelView : public QOpenGLWidget {
public:
    using Clock = std::chrono::steady_clock;

    /// The model must outlive the view. Its clock counts seconds from `start`.
    ModelView(Model& model, Clock::time_point start);

    /// Draws a frame when the next one is due. Never sooner, because some animations count frames.
    void requestFrame();

protected:
    void initializeGL() override;
    void paintGL() override;

private:
    Model& model_;
    Clock::time_point start_;
    Clock::time_point nextFrameDue_;
    QTimer timer_;
};

} // namespace host
